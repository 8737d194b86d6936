#pragma once

#include <cstdint>

namespace tessel::vision::image {

// The host's image callbacks, in this order. Pixels behind getData are
// width x height 32-bit ARGB words (alpha in bits 24-31, blue in 0-7), rows
// without gaps. Every entry is noexcept: no host failure may cross into the
// engine, a failing host call answers 0 or null instead.
struct PlatformImageFunctionTable
{
    int32_t (*getWidth)(void* image) noexcept;
    int32_t (*getHeight)(void* image) noexcept;
    void* (*scale)(void* image, int32_t width, int32_t height) noexcept;
    const void* (*getData)(void* image) noexcept;
    void (*release)(void* image) noexcept;
};

} // namespace tessel::vision::image
