#include "vision/matrix/OpenCVEnums.h"

namespace tessel::vision::opencv {

namespace {

template <size_t N>
int32_t at(const std::array<int32_t, N>& codes, size_t i)
{
    return i < N ? codes[i] : -1;
}

template <size_t N>
std::string nameAt(const std::array<const char*, N>& names, size_t i)
{
    return i < N ? names[i] : "";
}

constexpr std::array<int32_t, 9> borderCodes = {0, 1, 2, 3, 4, 5, 4, 4, 16};
constexpr std::array<int32_t, 7> depthCodes = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<int32_t, 5> interpolationCodes = {0, 1, 2, 3, 4};
constexpr std::array<int32_t, 9> normCodes = {1, 2, 4, 5, 6, 7, 7, 8, 32};
constexpr std::array<int32_t, 6> typeCodes = {0, 16, 24, 5, 21, -1};
constexpr std::array<int32_t, 11> conversionCodes = {4, 6, 7, 40, 41, 52, 53, 54, 55, 3, 1};

} // namespace

int32_t value(OpenCVBorderType e) { return at(borderCodes, size_t(e)); }
int32_t value(OpenCVDepthType e) { return at(depthCodes, size_t(e)); }
int32_t value(OpenCVInterpolationType e) { return at(interpolationCodes, size_t(e)); }
int32_t value(OpenCVNormType e) { return at(normCodes, size_t(e)); }
int32_t value(OpenCVType e) { return at(typeCodes, size_t(e)); }

OpenCVType openCVTypeFromValue(int32_t code)
{
    for (size_t i = 0; i < typeCodes.size(); ++i)
        if (typeCodes[i] == code)
            return OpenCVType(i);
    return OpenCVType::UNKNOWN;
}

std::string name(OpenCVBorderType e)
{
    static constexpr std::array<const char*, 9> names = {
        "BORDER_CONSTANT", "BORDER_REPLICATE", "BORDER_REFLECT", "BORDER_WRAP", "BORDER_REFLECT_101",
        "BORDER_TRANSPARENT", "BORDER_REFLECT101", "BORDER_DEFAULT", "BORDER_ISOLATED"};
    return nameAt(names, size_t(e));
}

std::string name(OpenCVDepthType e)
{
    static constexpr std::array<const char*, 7> names = {"CV_8U", "CV_8S", "CV_16U", "CV_16S", "CV_32S", "CV_32F", "CV_64F"};
    return nameAt(names, size_t(e));
}

std::string name(OpenCVInterpolationType e)
{
    static constexpr std::array<const char*, 5> names = {"NEAREST_NEIGHBOUR", "LINEAR", "CUBIC", "AREA", "LANCZOS4"};
    return nameAt(names, size_t(e));
}

std::string name(OpenCVNormType e)
{
    static constexpr std::array<const char*, 9> names = {"NORM_INF", "NORM_L1", "NORM_L2", "NORM_L2SQR",
                                                         "NORM_HAMMING", "NORM_HAMMING2", "NORM_TYPE_MASK",
                                                         "NORM_RELATIVE", "NORM_MIN_MAX"};
    return nameAt(names, size_t(e));
}

std::string name(OpenCVType e)
{
    static constexpr std::array<const char*, 6> names = {"CV_8UC1", "CV_8UC3", "CV_8UC4", "CV_32FC1", "CV_32FC3", "UNKNOWN"};
    return nameAt(names, size_t(e));
}

} // namespace tessel::vision::opencv

namespace tessel::vision::opencv::internal {

int32_t value(OpenCVColorConversion e)
{
    return opencv::at(opencv::conversionCodes, size_t(e));
}

std::string name(OpenCVColorConversion e)
{
    static constexpr std::array<const char*, 11> names = {"RGB2BGR", "BGR2GRAY", "RGB2GRAY", "BGR2HSV",
                                                          "RGB2HSV", "BGR2HLS", "RGB2HLS", "HSV2BGR",
                                                          "HSV2RGB", "RGBA2BGR", "BGRA2BGR"};
    return opencv::nameAt(names, size_t(e));
}

} // namespace tessel::vision::opencv::internal
