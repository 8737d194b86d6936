#pragma once

#include <cstdint>
#include <vector>

#include "vision/image/PlatformImage.h"
#include "vision/matrix/OpenCVMatNative.h"

// A host side for the engine's image and matrix tables, as the host binding
// builds them: every object lives in a registry under its address, views and
// planes are tied to their sources, and every callback catches OpenCV's
// failures itself. Images are plain buffers of 32-bit ARGB words.
namespace tesselhost {

struct BufferImage
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// Registers all seven tables with the engine (once per process).
void installHostTables();
// Leaves the engine without tables, for the checks that need none.
void removeHostTables();

// A host image of the pixels (0xAARRGGBB words), registered; the handle closes it.
tessel::vision::image::PlatformImagePtr makeImage(int32_t width, int32_t height, std::vector<uint32_t> pixels);
// 8-bit pixels, one (grey) or three (blue, green, red) channels, row by row.
struct Pixels
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 1;
    std::vector<uint8_t> data;
};

// A host image of the pixels.
tessel::vision::image::PlatformImagePtr makeImage(const Pixels& pixels);
// A registered 8-bit host matrix of the pixels and its engine handle.
std::shared_ptr<tessel::vision::opencv::OpenCVMatNative> makeMat(const Pixels& pixels);
// A registered host matrix of 32-bit floats.
std::shared_ptr<tessel::vision::opencv::OpenCVMatNative> makeFloatMat(int32_t rows, int32_t cols,
                                                                      const std::vector<float>& values);
// A registered host matrix of OpenCV type code `type`, all zero.
std::shared_ptr<tessel::vision::opencv::OpenCVMatNative> makeZeroMat(int32_t rows, int32_t cols, int32_t type);

// A grey scene with edges, gradients and fine texture, the same for equal seeds.
Pixels texturedScene(int32_t width, int32_t height, uint32_t seed);
Pixels uniform(int32_t width, int32_t height, uint8_t value);
Pixels gaussianBlur(const Pixels& pixels, double sigma);
Pixels addNoise(const Pixels& pixels, double sigma, uint32_t seed);
// Encoded as JPEG at the quality and decoded again.
Pixels jpegRoundTrip(const Pixels& pixels, int quality);
// How many objects the registry holds.
size_t liveObjects();
// How many callbacks caught a failure.
size_t caughtFailures();

} // namespace tesselhost
