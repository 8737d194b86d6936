#include "RkMediaLoader.h"

#include "RkImageLoader.h"
#include "RkVideoLoader.h"

RkMediaLoader::RkMediaLoader()
{
    myLoaders.append(RkImageLoader::instance());
    myLoaders.append(RkVideoLoader::instance());
    myFilters = supportedMediaFormats().fileExtensionFilters();
}

RkMediaFormatList RkMediaLoader::supportedMediaFormats() const
{
    RkMediaFormatList result;
    for (const RkMediaLoaderAbstract* loader : myLoaders)
        result.append(loader->supportedMediaFormats());
    return result;
}

RkMediaFormatList RkMediaLoader::writableMediaFormats() const
{
    RkMediaFormatList result;
    for (const RkMediaLoaderAbstract* loader : myLoaders)
        result.append(loader->writableMediaFormats());
    return result;
}

bool RkMediaLoader::supportsMediaFormat(const RkMediaFormat& format) const
{
    for (const RkMediaLoaderAbstract* loader : myLoaders)
        if (loader->supportsMediaFormat(format))
            return true;
    return false;
}

const RkMediaLoaderAbstract* RkMediaLoader::loaderFor(const RkMediaDescriptor& descriptor) const
{
    for (const RkMediaLoaderAbstract* loader : myLoaders)
        if (loader->hasSupportedMediaFormat(descriptor))
            return loader;
    return nullptr;
}

const RkMediaLoaderAbstract* RkMediaLoader::writerFor(const RkMediaFormat& format) const
{
    for (const RkMediaLoaderAbstract* loader : myLoaders)
        if (loader->isSupportedWritableFormat(format))
            return loader;
    return nullptr;
}

RkDrawable RkMediaLoader::drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                                   const RkImageOption& option) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader ? loader->drawable(descriptor, size, option) : RkDrawable();
}

QSize RkMediaLoader::size(const RkMediaDescriptor& descriptor) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader ? loader->size(descriptor) : QSize(-1, -1);
}

QSize RkMediaLoader::unrotatedSize(const RkMediaDescriptor& descriptor) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader ? loader->unrotatedSize(descriptor) : QSize(-1, -1);
}

QDateTime RkMediaLoader::recordingDate(const RkMediaDescriptor& descriptor) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader ? loader->recordingDate(descriptor) : QDateTime();
}

bool RkMediaLoader::save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable,
                         const RkMetaData& metaData) const
{
    const RkMediaLoaderAbstract* loader = writerFor(format);
    return loader && loader->save(buffer, format, drawable, metaData);
}

bool RkMediaLoader::save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable) const
{
    const RkMediaLoaderAbstract* loader = writerFor(format);
    return loader && loader->save(buffer, format, drawable);
}

bool RkMediaLoader::save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, drawable);
}

bool RkMediaLoader::save(const RkMediaDescriptor& descriptor, const RkMetaData& metaData) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, metaData);
}

bool RkMediaLoader::save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable,
                         const RkMetaData& metaData) const
{
    const RkMediaLoaderAbstract* loader = loaderFor(descriptor);
    return loader && loader->save(descriptor, drawable, metaData);
}

void RkMediaLoader::invalidateMetaData(const RkMediaDescriptor& descriptor) const
{
    if (const RkMediaLoaderAbstract* loader = loaderFor(descriptor))
        loader->invalidateMetaData(descriptor);
}
