#include "vision/matrix/OpenCVCore.h"
#include "vision/matrix/OpenCVImgProc.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/matrix/OpenCVScalarUtil.h"

#include "base/InvalidArgument.h"
#include "vision/matrix/OpenCVHostTables.h"

namespace tessel::vision::opencv {

using tessel::internal::InvalidArgument;

namespace {

void* mat(const OpenCVMat& m)
{
    return asOpenCVMatNative(m).livePtr();
}

void* scalar(const OpenCVScalar& s)
{
    return asOpenCVScalarNative(s).nativePtr();
}

const OpenCVCoreFunctionTable& core()
{
    return OpenCVCoreFunctionsNative::table();
}

const OpenCVImgProcFunctionTable& imgProc()
{
    return OpenCVImgProcFunctionsNative::table();
}

// An image-processing source must hold pixels.
void* nonEmpty(const OpenCVMat& m)
{
    void* p = mat(m);
    if (m.width() < 1 || m.height() < 1)
        throw InvalidArgument("The source matrix " + m.toString() + " is empty");
    return p;
}

} // namespace

const OpenCVCoreNative& OpenCVCoreNative::instance()
{
    static const OpenCVCoreNative theInstance;
    return theInstance;
}

const OpenCVCore& openCVCore()
{
    return OpenCVCoreNative::instance();
}

void OpenCVCoreNative::abs(const OpenCVMat& src, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::absMat);
    entry(mat(src), mat(dst));
}

void OpenCVCoreNative::add(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::addMat);
    entry(mat(src), scalar(value), mat(dst));
}

void OpenCVCoreNative::subtract(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::subtractMat);
    entry(mat(src), scalar(value), mat(dst));
}

void OpenCVCoreNative::multiply(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::multiplyMat);
    entry(mat(src), scalar(value), mat(dst));
}

void OpenCVCoreNative::divide(const OpenCVMat& src, const OpenCVScalar& value, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::divideMat);
    entry(mat(src), scalar(value), mat(dst));
}

int32_t OpenCVCoreNative::getOptimalDFTSize(int32_t n) const
{
    return requireEntry(core(), &OpenCVCoreFunctionTable::getOptimalDFTSize)(n);
}

void OpenCVCoreNative::copyMakeBorder(const OpenCVMat& src, const OpenCVMat& dst, int32_t top, int32_t bottom,
                                      int32_t left, int32_t right, OpenCVBorderType borderType) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::copyMakeBorderMat);
    if (top < 0 || bottom < 0 || left < 0 || right < 0)
        throw InvalidArgument("Border widths must not be negative");
    entry(mat(src), mat(dst), top, bottom, left, right, value(borderType));
}

void OpenCVCoreNative::dft(const OpenCVMat& src, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::dftMat);
    entry(mat(src), mat(dst));
}

void OpenCVCoreNative::magnitude(const OpenCVMat& x, const OpenCVMat& y, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::magnitudeMat);
    entry(mat(x), mat(y), mat(dst));
}

void OpenCVCoreNative::log(const OpenCVMat& src, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::logMat);
    entry(mat(src), mat(dst));
}

void OpenCVCoreNative::exp(const OpenCVMat& src, const OpenCVMat& dst) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::expMat);
    entry(mat(src), mat(dst));
}

void OpenCVCoreNative::normalize(const OpenCVMat& src, const OpenCVMat& dst, double alpha, double beta,
                                 OpenCVNormType normType) const
{
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::normalizeMat);
    entry(mat(src), mat(dst), alpha, beta, value(normType));
}

void OpenCVCoreNative::merge(const std::vector<OpenCVMatPtr>& list, const OpenCVMat& dst) const
{
    std::vector<void*> handles;
    handles.reserve(list.size());
    for (const OpenCVMatPtr& m : list) {
        if (!m)
            throw InvalidArgument("Required value was null.");
        handles.push_back(mat(*m));
    }
    void* target = mat(dst);
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::mergeMat);
    if (handles.empty())
        throw InvalidArgument("Merging needs at least one matrix");
    entry(handles.data(), int32_t(handles.size()), target);
    for (const OpenCVMatPtr& m : list)
        asOpenCVMatNative(*m).dependOn(asOpenCVMatNative(dst));
}

void OpenCVCoreNative::split(const OpenCVMat& src, std::vector<OpenCVMatPtr>& list) const
{
    const int32_t channels = src.channels();
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::splitMat);
    void* source = mat(src);
    // The host writes one plane per list entry: a list longer than the
    // channel count would write past the planes.
    if (int64_t(list.size()) != channels)
        throw InvalidArgument("Splitting needs one list entry per channel: " + std::to_string(channels)
                              + " channels but " + std::to_string(list.size()) + " entries");
    std::vector<void*> slots(size_t(channels), nullptr);
    entry(source, slots.data(), int32_t(list.size()));
    const auto& srcNative = asOpenCVMatNative(src);
    for (int32_t i = 0; i < channels; ++i) {
        auto plane = OpenCVMatNative::wrap(slots[size_t(i)]);
        plane->dependOn(srcNative);
        list[size_t(i)] = plane;
    }
}

MinMaxLocResult OpenCVCoreNative::minMaxLoc(const OpenCVMat& src) const
{
    double v[6] = {0, 0, 0, 0, 0, 0};
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::minMaxLocMat);
    entry(mat(src), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return MinMaxLocResult(v[0], v[1], v[2], v[3], v[4], v[5]);
}

MeanStdDevResult OpenCVCoreNative::meanStdDev(const OpenCVMat& src) const
{
    const OpenCVScalarUtilsNative util;
    OpenCVScalarPtr mean = util.create({0.0});
    OpenCVScalarPtr stdDev = util.create({0.0});
    const auto entry = requireEntry(core(), &OpenCVCoreFunctionTable::meanStdDevMat);
    entry(mat(src), scalar(*mean), scalar(*stdDev));
    return MeanStdDevResult(mean, stdDev);
}

std::shared_ptr<OpenCVScalarNative> OpenCVScalarUtilsNative::create(const std::vector<double>& values) const
{
    const auto entry =
        requireEntry(OpenCVScalarFunctionsUtilsNative::table(), &OpenCVScalarUtilFunctionTable::createFromArray);
    void* p = entry(values.data(), int32_t(values.size()));
    if (!p)
        throw InvalidArgument("Required value was null.");
    return std::make_shared<OpenCVScalarNative>(p, true);
}

std::shared_ptr<OpenCVScalarNative> OpenCVScalarUtilsNative::createAll(double value) const
{
    const auto entry = requireEntry(OpenCVScalarFunctionsUtilsNative::table(), &OpenCVScalarUtilFunctionTable::createAll);
    void* p = entry(value);
    if (!p)
        throw InvalidArgument("Required value was null.");
    return std::make_shared<OpenCVScalarNative>(p, true);
}

OpenCVScalarUtilsNative openCVScalarUtil()
{
    return OpenCVScalarUtilsNative();
}

const OpenCVImgProcNative& OpenCVImgProcNative::instance()
{
    static const OpenCVImgProcNative theInstance;
    return theInstance;
}

const OpenCVImgProc& openCVImgProc()
{
    return OpenCVImgProcNative::instance();
}

void OpenCVImgProcNative::calc1DHistogram(const OpenCVMat& source, const OpenCVMat& histogram, int32_t bins,
                                          float low, float high) const
{
    const auto entry = requireEntry(imgProc(), &OpenCVImgProcFunctionTable::calc1DHistogram);
    void* src = nonEmpty(source);
    if (bins < 1 || !(low < high))
        throw InvalidArgument("A histogram needs at least one bin over a range low < high");
    entry(src, mat(histogram), bins, low, high);
}

void OpenCVImgProcNative::calcHistogram(const OpenCVMat& source, const OpenCVMat& histogram, const OpenCVMat& mask,
                                        const std::vector<int32_t>& channels, const std::vector<int32_t>& bins,
                                        const std::vector<float>& ranges) const
{
    void* src = mat(source);
    void* hist = mat(histogram);
    void* m = mat(mask);
    const auto entry = imgProc().calcHistogram;
    if (!entry)
        throw InvalidArgument("Required value was null.");
    if (source.width() < 1 || source.height() < 1)
        throw InvalidArgument("The source matrix " + source.toString() + " is empty");
    const int32_t sourceChannels = source.channels();
    if (channels.empty() || bins.size() != channels.size() || ranges.size() != 2 * channels.size())
        throw InvalidArgument("A histogram needs one bin count and two bounds per channel index");
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i] < 0 || channels[i] >= sourceChannels || bins[i] < 1 || !(ranges[2 * i] < ranges[2 * i + 1]))
            throw InvalidArgument("Histogram dimension " + std::to_string(i) + " does not fit the source");
    entry(src, hist, m, channels.data(), int32_t(channels.size()), bins.data(), ranges.data());
}

void OpenCVImgProcNative::cvtColor(const OpenCVMat& source, const OpenCVMat& destination,
                                   internal::OpenCVColorConversion conversion) const
{
    const auto entry = requireEntry(imgProc(), &OpenCVImgProcFunctionTable::cvtColor);
    entry(nonEmpty(source), mat(destination), internal::value(conversion));
}

void OpenCVImgProcNative::laplace(const OpenCVMat& source, const OpenCVMat& destination, OpenCVDepthType depth) const
{
    const auto entry = requireEntry(imgProc(), &OpenCVImgProcFunctionTable::laplace);
    entry(nonEmpty(source), mat(destination), value(depth));
}

void OpenCVImgProcNative::medianBlur(const OpenCVMat& source, const OpenCVMat& destination, int32_t size) const
{
    const auto entry = requireEntry(imgProc(), &OpenCVImgProcFunctionTable::medianBlur);
    void* src = nonEmpty(source);
    if (size < 3 || size % 2 == 0)
        throw InvalidArgument("The median aperture must be odd and greater than 1 but was " + std::to_string(size));
    entry(src, mat(destination), size);
}

void OpenCVImgProcNative::resize(const OpenCVMat& source, const OpenCVMat& destination, int32_t width, int32_t height,
                                 OpenCVInterpolationType interpolation) const
{
    const auto entry = requireEntry(imgProc(), &OpenCVImgProcFunctionTable::resize);
    void* src = nonEmpty(source);
    if (width < 1 || height < 1)
        throw InvalidArgument("A resized matrix needs a positive size but was " + std::to_string(width) + " x "
                              + std::to_string(height));
    entry(src, mat(destination), width, height, value(interpolation));
}

const OpenCVMatUtilsNative& OpenCVMatUtilsNative::instance()
{
    static const OpenCVMatUtilsNative theInstance;
    return theInstance;
}

const OpenCVMatUtil& openCVMatUtil()
{
    return OpenCVMatUtilsNative::instance();
}

std::shared_ptr<OpenCVMatNative> OpenCVMatUtilsNative::empty() const
{
    const auto entry = requireEntry(OpenCVMatUtilFunctionsNative::table(), &OpenCVMatUtilFunctionTable::empty);
    return OpenCVMatNative::wrap(entry());
}

std::shared_ptr<OpenCVMatNative> OpenCVMatUtilsNative::ones(int32_t rows, int32_t columns, OpenCVType type) const
{
    const auto entry = requireEntry(OpenCVMatUtilFunctionsNative::table(), &OpenCVMatUtilFunctionTable::ones);
    if (rows < 0 || columns < 0 || type == OpenCVType::UNKNOWN)
        throw InvalidArgument("A matrix needs a known type and a size of at least 0 x 0");
    return OpenCVMatNative::wrap(entry(rows, columns, value(type)));
}

std::shared_ptr<OpenCVMatNative> OpenCVMatUtilsNative::zeros(int32_t rows, int32_t columns, OpenCVType type) const
{
    const auto entry = requireEntry(OpenCVMatUtilFunctionsNative::table(), &OpenCVMatUtilFunctionTable::zeros);
    if (rows < 0 || columns < 0 || type == OpenCVType::UNKNOWN)
        throw InvalidArgument("A matrix needs a known type and a size of at least 0 x 0");
    return OpenCVMatNative::wrap(entry(rows, columns, value(type)));
}

std::shared_ptr<OpenCVMatNative> OpenCVMatUtilsNative::fromPlatformImage(const vision::image::PlatformImage& image) const
{
    const auto entry =
        requireEntry(OpenCVMatUtilFunctionsNative::table(), &OpenCVMatUtilFunctionTable::fromPlatformImage);
    return OpenCVMatNative::wrap(entry(image.nativeImage()));
}

vision::image::PlatformImagePtr OpenCVMatUtilsNative::toPlatformImage(const OpenCVMat& m) const
{
    const auto entry = requireEntry(OpenCVMatUtilFunctionsNative::table(), &OpenCVMatUtilFunctionTable::toPlatformImage);
    void* image = entry(mat(m));
    if (!image)
        throw InvalidArgument("Required value was null.");
    return std::make_shared<vision::image::PlatformImage>(image);
}

std::shared_ptr<OpenCVMatNative> toOpenCVMat(const vision::image::PlatformImage& image)
{
    return OpenCVMatUtilsNative::instance().fromPlatformImage(image);
}

vision::image::PlatformImagePtr toPlatformImage(const OpenCVMat& m)
{
    return OpenCVMatUtilsNative::instance().toPlatformImage(m);
}

} // namespace tessel::vision::opencv
