#pragma once

#include <cstdint>
#include <memory>

#include "TesselExport.h"
#include "util/Closeable.h"

namespace tessel::vision::image {

class PlatformImage;
using PlatformImagePtr = std::shared_ptr<PlatformImage>;

// A handle of a host image; every read goes through the host image table.
// The handle does not own the host object: close() gives it back.
class TESSEL_EXPORT PlatformImage : public util::internal::Closeable
{
public:
    explicit PlatformImage(void* nativeImage) : myNativeImage(nativeImage) {}

    void* nativeImage() const { return myNativeImage; }
    int32_t width() const;
    int32_t height() const;
    // The first pixel byte; fails as an invalid argument when the host has none.
    const void* getData() const;
    // A new host image of exactly that size, owned by the caller.
    PlatformImagePtr scale(int32_t width, int32_t height) const;
    void close() override;

private:
    void* myNativeImage;
};

TESSEL_EXPORT int32_t width(const PlatformImage& image);
TESSEL_EXPORT int32_t height(const PlatformImage& image);

} // namespace tessel::vision::image

namespace tessel::vision::internal::image {

TESSEL_EXPORT vision::image::PlatformImagePtr resize(const vision::image::PlatformImage& image, int32_t size);
TESSEL_EXPORT vision::image::PlatformImagePtr resize(const vision::image::PlatformImage& image, int32_t width,
                                                     int32_t height);

} // namespace tessel::vision::internal::image
