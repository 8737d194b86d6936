#include "vision/image/PlatformImage.h"

#include "base/InvalidArgument.h"
#include "base/NullReference.h"
#include "vision/image/PlatformImageFunctions.h"

namespace tessel::vision::image {

namespace {

template <typename Entry>
Entry entry(Entry PlatformImageFunctionTable::*member)
{
    const Entry e = PlatformImageFunctions::instance().table().*member;
    if (!e)
        throw tessel::internal::NullReference();
    return e;
}

} // namespace

PlatformImageFunctions& PlatformImageFunctions::instance()
{
    static PlatformImageFunctions theInstance;
    return theInstance;
}

const PlatformImageFunctionTable& PlatformImageFunctions::table() const
{
    const PlatformImageFunctionTable* t = tablePointer();
    if (!t)
        throw tessel::internal::InvalidArgument("Required value was null.");
    return *t;
}

void registerPlatformImageFunctions(const PlatformImageFunctionTable* table)
{
    PlatformImageFunctions::instance().setTablePointer(table);
}

int32_t PlatformImage::width() const
{
    return entry(&PlatformImageFunctionTable::getWidth)(myNativeImage);
}

int32_t PlatformImage::height() const
{
    return entry(&PlatformImageFunctionTable::getHeight)(myNativeImage);
}

const void* PlatformImage::getData() const
{
    const void* data = entry(&PlatformImageFunctionTable::getData)(myNativeImage);
    if (!data)
        throw tessel::internal::InvalidArgument("Required value was null.");
    return data;
}

PlatformImagePtr PlatformImage::scale(int32_t width, int32_t height) const
{
    void* scaled = entry(&PlatformImageFunctionTable::scale)(myNativeImage, width, height);
    if (!scaled)
        throw tessel::internal::InvalidArgument("Required value was null.");
    return std::make_shared<PlatformImage>(scaled);
}

void PlatformImage::close()
{
    entry(&PlatformImageFunctionTable::release)(myNativeImage);
}

int32_t width(const PlatformImage& image)
{
    return image.width();
}

int32_t height(const PlatformImage& image)
{
    return image.height();
}

} // namespace tessel::vision::image

namespace tessel::vision::internal::image {

vision::image::PlatformImagePtr resize(const vision::image::PlatformImage& image, int32_t size)
{
    return image.scale(size, size);
}

vision::image::PlatformImagePtr resize(const vision::image::PlatformImage& image, int32_t width, int32_t height)
{
    return image.scale(width, height);
}

} // namespace tessel::vision::internal::image
