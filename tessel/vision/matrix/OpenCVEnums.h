#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "TesselExport.h"

// The OpenCV vocabulary of the matrix layer. Every entry carries OpenCV's own
// code (value), which is what crosses to the host; entries that share a code
// stay distinct entries.
namespace tessel::vision::opencv {

enum class OpenCVBorderType {
    BORDER_CONSTANT, BORDER_REPLICATE, BORDER_REFLECT, BORDER_WRAP, BORDER_REFLECT_101, BORDER_TRANSPARENT,
    BORDER_REFLECT101, BORDER_DEFAULT, BORDER_ISOLATED
};
enum class OpenCVDepthType { CV_8U, CV_8S, CV_16U, CV_16S, CV_32S, CV_32F, CV_64F };
enum class OpenCVInterpolationType { NEAREST_NEIGHBOUR, LINEAR, CUBIC, AREA, LANCZOS4 };
enum class OpenCVNormType {
    NORM_INF, NORM_L1, NORM_L2, NORM_L2SQR, NORM_HAMMING, NORM_HAMMING2, NORM_TYPE_MASK, NORM_RELATIVE, NORM_MIN_MAX
};
enum class OpenCVType { CV_8UC1, CV_8UC3, CV_8UC4, CV_32FC1, CV_32FC3, UNKNOWN };

TESSEL_EXPORT int32_t value(OpenCVBorderType e);
TESSEL_EXPORT int32_t value(OpenCVDepthType e);
TESSEL_EXPORT int32_t value(OpenCVInterpolationType e);
TESSEL_EXPORT int32_t value(OpenCVNormType e);
TESSEL_EXPORT int32_t value(OpenCVType e);

// The first entry with the code; UNKNOWN for any other code.
TESSEL_EXPORT OpenCVType openCVTypeFromValue(int32_t code);

TESSEL_EXPORT std::string name(OpenCVBorderType e);
TESSEL_EXPORT std::string name(OpenCVDepthType e);
TESSEL_EXPORT std::string name(OpenCVInterpolationType e);
TESSEL_EXPORT std::string name(OpenCVNormType e);
TESSEL_EXPORT std::string name(OpenCVType e);

} // namespace tessel::vision::opencv

namespace tessel::vision::opencv::internal {

enum class OpenCVColorConversion {
    RGB2BGR, BGR2GRAY, RGB2GRAY, BGR2HSV, RGB2HSV, BGR2HLS, RGB2HLS, HSV2BGR, HSV2RGB, RGBA2BGR, BGRA2BGR
};

TESSEL_EXPORT int32_t value(OpenCVColorConversion e);
TESSEL_EXPORT std::string name(OpenCVColorConversion e);

} // namespace tessel::vision::opencv::internal
