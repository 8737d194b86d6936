#include "RkMediaLoaderAbstract.h"

#include <QFileInfo>

RkImageOrientation RkMediaLoaderAbstract::imageOrientation(const RkMediaDescriptor&) const
{
    return IMAGE_ORIENTATION_NORMAL;
}

QSize RkMediaLoaderAbstract::size(const RkMediaDescriptor& descriptor) const
{
    return unrotatedSize(descriptor);
}

RkMediaFormat RkMediaLoaderAbstract::mediaFormat(const RkMediaDescriptor& descriptor) const
{
    return RkMediaFormat(descriptor.fileInfo());
}

bool RkMediaLoaderAbstract::hasSupportedMediaFormat(const RkMediaDescriptor& descriptor) const
{
    return supportsMediaFormat(mediaFormat(descriptor));
}

bool RkMediaLoaderAbstract::isSupportedFormat(const RkMediaFormat& format) const
{
    for (const RkMediaFormat& candidate : supportedMediaFormats())
        if (candidate.fileFormatEnum() == format.fileFormatEnum())
            return true;
    return false;
}

bool RkMediaLoaderAbstract::isSupportedWritableFormat(const RkMediaFormat& format) const
{
    for (const RkMediaFormat& candidate : writableMediaFormats())
        if (candidate.fileFormatEnum() == format.fileFormatEnum())
            return true;
    return false;
}

QImage RkMediaLoaderAbstract::bitmap(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    return drawable(descriptor, size, IMAGE_OPTION_DEFAULT).image();
}

QDateTime RkMediaLoaderAbstract::fileCreationDate(const RkMediaDescriptor& descriptor) const
{
    QFileInfo file = descriptor.fileInfo();
    file.refresh();
    if (!file.exists())
        return QDateTime();
    return file.lastModified();
}

RkMediaFormatList RkMediaLoaderAbstract::convertableFormats(const RkMediaFormat& format) const
{
    RkMediaFormatList result;
    if (format.fileFormatEnum() == MEDIA_FORMAT_UNKNOWN)
        return result;
    if (isSupportedWritableFormat(format) || format.preferFastCopy())
        result.append(format);
    if (format.isBitmap()) {
        for (const RkMediaFormat& writable : writableMediaFormats())
            if (writable.isBitmap() && writable.isAlphaChannelAsGoodAs(format))
                result.insertOnlyOnce(writable);
    }
    result.sort(format);
    return result;
}
