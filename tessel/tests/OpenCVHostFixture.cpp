#include "OpenCVHostFixture.h"

#include "vision/image/PlatformImageFunctions.h"
#include "vision/matrix/OpenCVHostTables.h"

// OpenCV after the engine's headers: its type macros share names with the
// engine's enumeration entries.
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace tesselhost {

namespace {

using Object = std::variant<std::shared_ptr<cv::Mat>, std::shared_ptr<cv::Scalar>, std::shared_ptr<BufferImage>>;

struct Registry
{
    std::recursive_mutex mutex;
    std::map<void*, Object> objects;
    std::map<void*, std::vector<void*>> children;
    size_t failures = 0;
};

Registry& registry()
{
    static Registry theRegistry;
    return theRegistry;
}

template <typename T>
void* registerObject(const T& object)
{
    auto holder = std::make_shared<T>(object);
    void* address = holder.get();
    std::lock_guard lock(registry().mutex);
    registry().objects[address] = holder;
    return address;
}

void associate(void* parent, void* child)
{
    std::lock_guard lock(registry().mutex);
    registry().children[parent].push_back(child);
}

void freeObject(void* address)
{
    std::lock_guard lock(registry().mutex);
    auto it = registry().objects.find(address);
    if (it == registry().objects.end())
        return;
    registry().objects.erase(it);
    auto c = registry().children.find(address);
    if (c != registry().children.end()) {
        const std::vector<void*> list = c->second;
        registry().children.erase(c);
        for (void* child : list)
            freeObject(child);
    }
}

template <typename T>
T& get(void* address)
{
    std::lock_guard lock(registry().mutex);
    auto it = registry().objects.find(address);
    if (it == registry().objects.end())
        throw std::runtime_error("unregistered object");
    return *std::get<std::shared_ptr<T>>(it->second);
}

cv::Mat& M(void* a)
{
    return get<cv::Mat>(a);
}

cv::Scalar& S(void* a)
{
    return get<cv::Scalar>(a);
}

// Every callback body runs here: nothing may leave a callback.
template <typename R, typename F>
R guarded(R fallback, F body) noexcept
{
    try {
        return body();
    } catch (const std::exception& e) {
        std::cerr << "host callback failed: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "host callback failed\n";
    }
    std::lock_guard lock(registry().mutex);
    ++registry().failures;
    return fallback;
}

template <typename F>
void guardedVoid(F body) noexcept
{
    guarded(0, [&] {
        body();
        return 0;
    });
}

void* elementAddress(void* m, int32_t row, int32_t column) noexcept
{
    return guarded<void*>(nullptr, [&]() -> void* {
        cv::Mat& mat = M(m);
        if (row < 0 || column < 0 || row >= mat.rows || column >= mat.cols)
            throw std::out_of_range("element outside the matrix");
        return mat.data + size_t(row) * mat.step[0] + size_t(column) * mat.step[1];
    });
}

template <typename T>
void putValues(void* m, int32_t row, int32_t column, const T* values, int32_t count) noexcept
{
    guardedVoid([&] {
        cv::Mat& mat = M(m);
        if (row < 0 || column < 0 || row >= mat.rows || column >= mat.cols || count < 0)
            throw std::out_of_range("element outside the matrix");
        const size_t offset = size_t(row) * mat.step[0] + size_t(column) * mat.step[1];
        const size_t bytes = size_t(count) * sizeof(T);
        const size_t capacity = mat.isContinuous() ? mat.total() * mat.elemSize() : mat.step[0] * size_t(mat.rows);
        if (offset + bytes > capacity || (!mat.isContinuous() && size_t(column) * mat.step[1] + bytes > mat.cols * mat.elemSize()))
            throw std::out_of_range("values run past the matrix");
        std::memcpy(mat.data + offset, values, bytes);
    });
}

void* newMat(const cv::Mat& m)
{
    return registerObject(m);
}

// --- images ---
int32_t imageWidth(void* image) noexcept
{
    return guarded<int32_t>(0, [&] { return get<BufferImage>(image).width; });
}
int32_t imageHeight(void* image) noexcept
{
    return guarded<int32_t>(0, [&] { return get<BufferImage>(image).height; });
}
void* imageScale(void* image, int32_t width, int32_t height) noexcept
{
    return guarded<void*>(nullptr, [&]() -> void* {
        const BufferImage& src = get<BufferImage>(image);
        if (width < 1 || height < 1 || src.width < 1 || src.height < 1)
            return nullptr;
        BufferImage out{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                out.pixels[size_t(y) * size_t(width) + size_t(x)] =
                    src.pixels[size_t(int64_t(y) * src.height / height) * size_t(src.width)
                               + size_t(int64_t(x) * src.width / width)];
        return registerObject(out);
    });
}
const void* imageData(void* image) noexcept
{
    return guarded<const void*>(nullptr, [&]() -> const void* {
        const BufferImage& img = get<BufferImage>(image);
        return img.pixels.empty() ? nullptr : img.pixels.data();
    });
}
void imageRelease(void* image) noexcept
{
    guardedVoid([&] { freeObject(image); });
}

// --- core ---
void addMat(void* s, void* v, void* d) noexcept { guardedVoid([&] { cv::add(M(s), S(v), M(d), cv::noArray(), -1); }); }
void subtractMat(void* s, void* v, void* d) noexcept { guardedVoid([&] { cv::subtract(M(s), S(v), M(d), cv::noArray(), -1); }); }
void multiplyMat(void* s, void* v, void* d) noexcept { guardedVoid([&] { cv::multiply(M(s), S(v), M(d), 1.0, -1); }); }
void divideMat(void* s, void* v, void* d) noexcept { guardedVoid([&] { cv::divide(M(s), S(v), M(d), 1.0, -1); }); }
int32_t optimalDft(int32_t n) noexcept { return guarded<int32_t>(n, [&] { return cv::getOptimalDFTSize(n); }); }
void copyMakeBorderMat(void* s, void* d, int32_t t, int32_t b, int32_t l, int32_t r, int32_t border) noexcept
{
    guardedVoid([&] { cv::copyMakeBorder(M(s), M(d), t, b, l, r, border, cv::Scalar(0, 0, 0, 0)); });
}
void dftMat(void* s, void* d) noexcept { guardedVoid([&] { cv::dft(M(s), M(d), 0, 0); }); }
void mergeMat(void* const* mats, int32_t count, void* d) noexcept
{
    guardedVoid([&] {
        std::vector<cv::Mat> list;
        for (int32_t i = 0; i < count; ++i) {
            list.push_back(M(mats[i]));
            associate(d, mats[i]);
        }
        cv::merge(list, M(d));
    });
}
void splitMat(void* s, void** slots, int32_t count) noexcept
{
    guardedVoid([&] {
        std::vector<cv::Mat> planes;
        cv::split(M(s), planes);
        if (count > int32_t(planes.size()))
            throw std::out_of_range("more slots than planes");
        for (int32_t i = 0; i < count; ++i) {
            slots[i] = newMat(planes[size_t(i)]);
            associate(s, slots[i]);
        }
    });
}
void magnitudeMat(void* x, void* y, void* d) noexcept { guardedVoid([&] { cv::magnitude(M(x), M(y), M(d)); }); }
void logMat(void* s, void* d) noexcept { guardedVoid([&] { cv::log(M(s), M(d)); }); }
void expMat(void* s, void* d) noexcept { guardedVoid([&] { cv::exp(M(s), M(d)); }); }
void normalizeMat(void* s, void* d, double a, double b, int32_t norm) noexcept
{
    guardedVoid([&] { cv::normalize(M(s), M(d), a, b, norm, -1, cv::noArray()); });
}
void minMaxLocMat(void* s, double* mn, double* mx, double* mnx, double* mny, double* mxx, double* mxy) noexcept
{
    guardedVoid([&] {
        cv::Point minLoc(0, 0), maxLoc(0, 0);
        cv::minMaxLoc(M(s), mn, mx, &minLoc, &maxLoc, cv::noArray());
        *mnx = minLoc.x;
        *mny = minLoc.y;
        *mxx = maxLoc.x;
        *mxy = maxLoc.y;
    });
}
void meanStdDevMat(void* s, void* mean, void* dev) noexcept
{
    guardedVoid([&] { cv::meanStdDev(M(s), S(mean), S(dev), cv::noArray()); });
}
void absMat(void* s, void* d) noexcept
{
    guardedVoid([&] {
        const cv::Mat src = M(s);
        cv::absdiff(src, cv::Mat::zeros(src.size(), src.type()), M(d));
    });
}

// --- image processing ---
void ipCvtColor(void* s, void* d, int32_t code) noexcept { guardedVoid([&] { cv::cvtColor(M(s), M(d), code, 0); }); }
void ipLaplace(void* s, void* d, int32_t depth) noexcept
{
    guardedVoid([&] { cv::Laplacian(M(s), M(d), depth, 1, 1.0, 0.0, cv::BORDER_DEFAULT); });
}
void ipResize(void* s, void* d, int32_t w, int32_t h, int32_t interpolation) noexcept
{
    guardedVoid([&] { cv::resize(M(s), M(d), cv::Size(w, h), 0, 0, interpolation); });
}
void ipMedianBlur(void* s, void* d, int32_t size) noexcept { guardedVoid([&] { cv::medianBlur(M(s), M(d), size); }); }
void ipCalc1D(void* s, void* h, int32_t bins, float low, float high) noexcept
{
    guardedVoid([&] {
        const int channels[] = {0};
        const int histSize[] = {bins};
        const float range[] = {low, high};
        const float* ranges[] = {range};
        const cv::Mat src = M(s);
        cv::calcHist(&src, 1, channels, cv::Mat(), M(h), 1, histSize, ranges, true, false);
    });
}
void ipCalcHist(void* s, void* h, void* mask, const int32_t* channels, int32_t dims, const int32_t* bins,
                const float* ranges) noexcept
{
    guardedVoid([&] {
        std::vector<const float*> rangePointers;
        for (int32_t i = 0; i < dims; ++i)
            rangePointers.push_back(ranges + 2 * i);
        const cv::Mat src = M(s);
        cv::calcHist(&src, 1, channels, M(mask), M(h), dims, bins, rangePointers.data(), true, false);
    });
}

// --- matrices ---
int32_t matWidth(void* m) noexcept { return guarded<int32_t>(0, [&] { return M(m).cols; }); }
int32_t matHeight(void* m) noexcept { return guarded<int32_t>(0, [&] { return M(m).rows; }); }
int32_t matChannels(void* m) noexcept { return guarded<int32_t>(0, [&] { return M(m).channels(); }); }
int32_t matTypeOf(void* m) noexcept { return guarded<int32_t>(-1, [&] { return M(m).type(); }); }
void* matSub(void* m, int32_t rs, int32_t re, int32_t cs, int32_t ce) noexcept
{
    return guarded<void*>(nullptr, [&] {
        void* view = newMat(cv::Mat(M(m), cv::Rect(cs, rs, ce - cs, re - rs)));
        associate(m, view);
        return view;
    });
}
void* matCopy(void* m) noexcept { return guarded<void*>(nullptr, [&] { return newMat(M(m).clone()); }); }
void matPutInt(void* m, int32_t r, int32_t c, const int32_t* v, int32_t n) noexcept { putValues(m, r, c, v, n); }
void matPutFloat(void* m, int32_t r, int32_t c, const float* v, int32_t n) noexcept { putValues(m, r, c, v, n); }
void matPutByte(void* m, int32_t r, int32_t c, const uint8_t* v, int32_t n) noexcept { putValues(m, r, c, v, n); }
template <int Op>
void* matArith(void* m, void* s) noexcept
{
    return guarded<void*>(nullptr, [&] {
        cv::Mat result;
        if (Op == 0) cv::add(M(m), S(s), result, cv::noArray(), -1);
        if (Op == 1) cv::subtract(M(m), S(s), result, cv::noArray(), -1);
        if (Op == 2) cv::multiply(M(m), S(s), result, 1.0, -1);
        if (Op == 3) cv::divide(M(m), S(s), result, 1.0, -1);
        return newMat(result);
    });
}
void matCopyTo(void* s, void* d) noexcept { guardedVoid([&] { M(s).copyTo(M(d)); }); }
void* matConvertTo(void* m, int32_t code) noexcept
{
    return guarded<void*>(nullptr, [&] {
        cv::Mat result;
        M(m).convertTo(result, code, 1.0, 0.0);
        return newMat(result);
    });
}
void* matResize(void* m, int32_t w, int32_t h, int32_t interpolation) noexcept
{
    return guarded<void*>(nullptr, [&] {
        cv::Mat result(h, w, M(m).type());
        cv::resize(M(m), result, cv::Size(w, h), 0, 0, interpolation);
        return newMat(result);
    });
}
void* matCvtColor(void* m, int32_t code) noexcept
{
    return guarded<void*>(nullptr, [&] {
        cv::Mat result;
        cv::cvtColor(M(m), result, code, 0);
        return newMat(result);
    });
}
void matRelease(void* m) noexcept
{
    guardedVoid([&] {
        if (!m)
            return;
        {
            std::lock_guard lock(registry().mutex);
            if (registry().objects.count(m))
                M(m).release();
        }
        freeObject(m);
    });
}

// --- matrix factory ---
void* utilOnes(int32_t rows, int32_t cols, int32_t type) noexcept
{
    return guarded<void*>(nullptr, [&] { return newMat(cv::Mat::ones(rows, cols, type)); });
}
void* utilEmpty() noexcept { return guarded<void*>(nullptr, [&] { return newMat(cv::Mat()); }); }
void* utilZeros(int32_t rows, int32_t cols, int32_t type) noexcept
{
    return guarded<void*>(nullptr, [&] { return newMat(cv::Mat::zeros(rows, cols, type)); });
}
void* utilFromImage(void* image) noexcept
{
    return guarded<void*>(nullptr, [&] {
        BufferImage& img = get<BufferImage>(image);
        cv::Mat view(img.height, img.width, CV_8UC4, img.pixels.data());
        cv::Mat bgr;
        cv::cvtColor(view, bgr, cv::COLOR_BGRA2BGR);
        return newMat(bgr);
    });
}
void* utilToImage(void* m) noexcept
{
    return guarded<void*>(nullptr, [&]() -> void* {
        const cv::Mat& mat = M(m);
        cv::Mat bgra;
        if (mat.type() == CV_8UC3)
            cv::cvtColor(mat, bgra, cv::COLOR_BGR2BGRA);
        else if (mat.type() == CV_8UC1)
            cv::cvtColor(mat, bgra, cv::COLOR_GRAY2BGRA);
        else if (mat.type() == CV_8UC4)
            cv::cvtColor(mat, bgra, cv::COLOR_RGBA2BGRA);
        else
            return nullptr;
        BufferImage img{bgra.cols, bgra.rows, std::vector<uint32_t>(bgra.total())};
        std::memcpy(img.pixels.data(), bgra.data, bgra.total() * 4);
        return registerObject(img);
    });
}

// --- scalars ---
double scalarValue(void* s, int32_t index) noexcept
{
    return guarded<double>(0.0, [&] {
        if (index < 0 || index > 3)
            throw std::out_of_range("scalar index");
        return S(s)[index];
    });
}
void scalarMultiply(void*, void*) noexcept {}
int32_t scalarSize(void*) noexcept { return 4; }
void scalarToArray(void* s, double* out) noexcept
{
    guardedVoid([&] {
        const cv::Scalar& v = S(s);
        for (int i = 0; i < 4; ++i)
            out[i] = v[i];
    });
}
void scalarRelease(void* s) noexcept { guardedVoid([&] { freeObject(s); }); }
void* scalarFromArray(const double* values, int32_t count) noexcept
{
    return guarded<void*>(nullptr, [&] {
        if (count > 4)
            std::cerr << "Error: Too many values. cv::Scalar can hold a maximum of 4 values." << std::endl;
        cv::Scalar s(0, 0, 0, 0);
        for (int32_t i = 0; i < std::min(count, 4); ++i)
            s[i] = values[i];
        return registerObject(s);
    });
}
void* scalarCreate(double a, double b, double c, double d) noexcept
{
    return guarded<void*>(nullptr, [&] { return registerObject(cv::Scalar(a, b, c, d)); });
}
void* scalarAll(double v) noexcept { return guarded<void*>(nullptr, [&] { return registerObject(cv::Scalar::all(v)); }); }

using namespace tessel::vision::opencv;

const tessel::vision::image::PlatformImageFunctionTable imageTable = {imageWidth, imageHeight, imageScale, imageData,
                                                                       imageRelease};
const OpenCVCoreFunctionTable coreTable = {addMat, subtractMat, multiplyMat, divideMat, optimalDft,
                                           copyMakeBorderMat, dftMat, mergeMat, splitMat, magnitudeMat,
                                           logMat, expMat, normalizeMat, minMaxLocMat, meanStdDevMat, absMat};
const OpenCVImgProcFunctionTable imgProcTable = {ipCvtColor, ipLaplace, ipResize, ipMedianBlur, ipCalc1D, ipCalcHist};
const OpenCVMatFunctionTable matTable = {
    matWidth, matHeight, matHeight, matWidth, matChannels, matTypeOf, matSub, matCopy,
    elementAddress, elementAddress, elementAddress, elementAddress, matPutInt, matPutFloat, matPutByte,
    matArith<0>, matArith<1>, matArith<2>, matArith<3>, matCopyTo, matConvertTo, matResize, matCvtColor, matRelease};
const OpenCVMatUtilFunctionTable matUtilTable = {utilOnes, utilEmpty, utilZeros, utilFromImage, utilToImage};
const OpenCVScalarFunctionTable scalarTable = {scalarValue, scalarMultiply, scalarSize, scalarToArray, scalarRelease};
const OpenCVScalarUtilFunctionTable scalarUtilTable = {scalarFromArray, scalarCreate, scalarAll};

} // namespace

void installHostTables()
{
    tessel::vision::image::registerPlatformImageFunctions(&imageTable);
    registerOpenCVCoreFunctions(&coreTable);
    registerOpenCVImgProcFunctions(&imgProcTable);
    registerOpenCVScalarFunctions(&scalarTable);
    registerOpenCVScalarUtilFunctions(&scalarUtilTable);
    registerOpenCVMatUtilFunctions(&matUtilTable);
    registerOpenCVMatFunctions(&matTable);
}

void removeHostTables()
{
    tessel::vision::image::registerPlatformImageFunctions(nullptr);
    registerOpenCVCoreFunctions(nullptr);
    registerOpenCVImgProcFunctions(nullptr);
    registerOpenCVScalarFunctions(nullptr);
    registerOpenCVScalarUtilFunctions(nullptr);
    registerOpenCVMatUtilFunctions(nullptr);
    registerOpenCVMatFunctions(nullptr);
}

tessel::vision::image::PlatformImagePtr makeImage(int32_t width, int32_t height, std::vector<uint32_t> pixels)
{
    return std::make_shared<tessel::vision::image::PlatformImage>(
        registerObject(BufferImage{width, height, std::move(pixels)}));
}

namespace {

cv::Mat toMat(const Pixels& p)
{
    return cv::Mat(p.height, p.width, p.channels == 3 ? CV_8UC3 : CV_8UC1, const_cast<uint8_t*>(p.data.data())).clone();
}

Pixels fromMat(const cv::Mat& m)
{
    Pixels p{m.cols, m.rows, m.channels(), std::vector<uint8_t>(m.total() * m.elemSize())};
    std::memcpy(p.data.data(), m.isContinuous() ? m.data : m.clone().data, p.data.size());
    return p;
}

} // namespace

tessel::vision::image::PlatformImagePtr makeImage(const Pixels& pixels)
{
    cv::Mat bgra;
    cv::cvtColor(toMat(pixels), bgra, pixels.channels == 3 ? cv::COLOR_BGR2BGRA : cv::COLOR_GRAY2BGRA);
    std::vector<uint32_t> words(bgra.total());
    std::memcpy(words.data(), bgra.data, bgra.total() * 4);
    return makeImage(bgra.cols, bgra.rows, std::move(words));
}

std::shared_ptr<OpenCVMatNative> makeMat(const Pixels& pixels)
{
    return OpenCVMatNative::wrap(newMat(toMat(pixels)));
}

std::shared_ptr<OpenCVMatNative> makeFloatMat(int32_t rows, int32_t cols, const std::vector<float>& values)
{
    cv::Mat m(rows, cols, CV_32FC1);
    std::memcpy(m.data, values.data(), values.size() * sizeof(float));
    return OpenCVMatNative::wrap(newMat(m));
}

std::shared_ptr<OpenCVMatNative> makeZeroMat(int32_t rows, int32_t cols, int32_t type)
{
    return OpenCVMatNative::wrap(newMat(cv::Mat::zeros(rows, cols, type)));
}

Pixels texturedScene(int32_t width, int32_t height, uint32_t seed)
{
    cv::RNG rng(seed);
    cv::Mat m(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(110 + 50 * std::sin(x * 0.013) * std::cos(y * 0.017)
                                                              + 25 * std::sin((x + 2 * y) * 0.21));
    for (int i = 0; i < 160; ++i) {
        const cv::Point a(rng.uniform(0, width), rng.uniform(0, height));
        const cv::Point b(a.x + rng.uniform(-200, 200), a.y + rng.uniform(-200, 200));
        const int shade = rng.uniform(20, 235);
        if (i % 3 == 0)
            cv::rectangle(m, a, b, cv::Scalar(shade), cv::FILLED);
        else if (i % 3 == 1)
            cv::circle(m, a, rng.uniform(5, 90), cv::Scalar(shade), cv::FILLED);
        else
            cv::line(m, a, b, cv::Scalar(shade), rng.uniform(1, 6));
    }
    cv::Mat grain(height, width, CV_16SC1);
    rng.fill(grain, cv::RNG::NORMAL, 0, 6);
    cv::Mat out;
    m.convertTo(out, CV_16SC1);
    out += grain;
    out.convertTo(m, CV_8UC1);
    return fromMat(m);
}

Pixels uniform(int32_t width, int32_t height, uint8_t value)
{
    return Pixels{width, height, 1, std::vector<uint8_t>(size_t(width) * size_t(height), value)};
}

Pixels gaussianBlur(const Pixels& pixels, double sigma)
{
    cv::Mat out;
    cv::GaussianBlur(toMat(pixels), out, cv::Size(0, 0), sigma);
    return fromMat(out);
}

Pixels addNoise(const Pixels& pixels, double sigma, uint32_t seed)
{
    cv::RNG rng(seed);
    const cv::Mat src = toMat(pixels);
    cv::Mat noise(src.size(), CV_MAKETYPE(CV_16S, src.channels()));
    rng.fill(noise, cv::RNG::NORMAL, 0, sigma);
    cv::Mat wide;
    src.convertTo(wide, CV_MAKETYPE(CV_16S, src.channels()));
    wide += noise;
    cv::Mat out;
    wide.convertTo(out, src.type());
    return fromMat(out);
}

Pixels jpegRoundTrip(const Pixels& pixels, int quality)
{
    std::vector<uint8_t> encoded;
    cv::imencode(".jpg", toMat(pixels), encoded, {cv::IMWRITE_JPEG_QUALITY, quality});
    return fromMat(cv::imdecode(encoded, pixels.channels == 3 ? cv::IMREAD_COLOR : cv::IMREAD_GRAYSCALE));
}

size_t liveObjects()
{
    std::lock_guard lock(registry().mutex);
    return registry().objects.size();
}

size_t caughtFailures()
{
    std::lock_guard lock(registry().mutex);
    return registry().failures;
}

} // namespace tesselhost
