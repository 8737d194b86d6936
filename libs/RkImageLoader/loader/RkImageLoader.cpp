#include "RkImageLoader.h"

#include <QBuffer>
#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "RkBitmapDecoderRegistry.h"
#include "RkColorProfileConverter.h"
#include "RkExiv2Wrapper.h"
#include "RkImageRotator.h"
#include "RkMetaData.h"
#include "RkMetaDataCache.h"

namespace {

RkMediaDescriptor withoutFrame(const RkMediaDescriptor& descriptor)
{
    return RkMediaDescriptor(descriptor.fileInfo(), RkVideoFrameIndex());
}

QMutex& exifThumbnailMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

RkImageLoader::RkImageLoader()
{
    // The vendor namespace and the XMP parser are set up once for the whole
    // process, whichever of the loader and the metadata wrapper comes first.
    RkExiv2Wrapper::initializeExiv2();
    dumpSupportedFormats();
}

quint32 RkImageLoader::flags() const
{
    return myFlags.load(std::memory_order_relaxed);
}

void RkImageLoader::setFlags(quint32 flags)
{
    myFlags.store(flags, std::memory_order_relaxed);
}

void RkImageLoader::setFlag(ImageLoaderFlags flag, bool on)
{
    if (on)
        myFlags.fetch_or(flag, std::memory_order_relaxed);
    else
        myFlags.fetch_and(~static_cast<quint32>(flag), std::memory_order_relaxed);
}

RkBitmapDecoderRegistry* RkImageLoader::bitmapDecoders() const
{
    return RkBitmapDecoderRegistry::instance();
}

RkMediaFormatList RkImageLoader::supportedMediaFormats() const
{
    return bitmapDecoders()->supportedMediaFormats();
}

RkMediaFormatList RkImageLoader::writableMediaFormats() const
{
    return bitmapDecoders()->writableImageFileFormats();
}

bool RkImageLoader::supportsMediaFormat(const RkMediaFormat& format) const
{
    for (const RkMediaFormat& candidate : supportedMediaFormats())
        if (candidate.fileFormatEnum() == format.fileFormatEnum())
            return true;
    return false;
}

QList<RkBitmapDecoder*> RkImageLoader::decoders(const RkMediaFormat& format) const
{
    return *bitmapDecoders()->listOfDecoders(format);
}

RkBitmapDecoder* RkImageLoader::primaryDecoder(const RkMediaFormat& format) const
{
    return bitmapDecoders()->primaryDecoder(format);
}

RkBitmapDecoder* RkImageLoader::primaryEncoder(const RkMediaFormat& format) const
{
    return bitmapDecoders()->primaryEncoder(format);
}

RkMediaFormatList RkImageLoader::compatibleWritableMediaFormats(const RkMediaFormat& format) const
{
    RkMediaFormatList result;
    for (const RkMediaFormat& writable : writableMediaFormats())
        if (writable.supportedAlphaCannel() >= format.supportedAlphaCannel() && writable.isSVG() == format.isSVG()
            && writable.isBitmap() == format.isBitmap())
            result.append(writable);
    return result;
}

QString RkImageLoader::removeImageSuffixFromPath(const QString& path) const
{
    // Only the file name: a folder such as "trip.png.d" is not the image's
    // suffix, and cutting it would name a folder that does not exist.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(slash + 1);
    for (const QString& extension : writableMediaFormats().fileExtensions())
        name.remove(QLatin1Char('.') + extension, Qt::CaseInsensitive);
    return path.left(slash + 1) + name;
}

QList<QFileInfo> RkImageLoader::extractSupportedImageFiles(const QList<QString>& paths)
{
    const QStringList extensions = supportedMediaFormats().fileExtensions();
    const QSet<QString> known(extensions.begin(), extensions.end());
    QList<QFileInfo> result;
    for (const QString& path : paths) {
        QFileInfo file(path);
        if (known.contains(file.suffix()))
            result.append(file);
    }
    return result;
}

void RkImageLoader::dumpSupportedFormats() const
{
    const RkMediaFormatList formats = supportedMediaFormats();
    QStringList all;
    for (const RkMediaFormat& format : formats)
        all += format.fileExtensions();
    qInfo().noquote() << QStringLiteral("supported formats: %1").arg(all.join(QLatin1Char(',')));
    for (const RkMediaFormat& format : formats) {
        RkBitmapDecoder* primary = bitmapDecoders()->listOfDecoders(format)->value(0, nullptr);
        const QString primaryName = primary ? primary->name() : QString();
        QStringList others;
        for (RkBitmapDecoder* decoder : decoders(format))
            if (decoder->name() != primaryName)
                others.append(decoder->name());
        qInfo().noquote() << QStringLiteral("format %1 - primary decoder: %2, other decoders: %3")
                                 .arg(format.fileExtensions().join(QLatin1Char(',')), primaryName,
                                      others.join(QLatin1Char(',')));
    }
}

QSize RkImageLoader::unrotatedSize(const RkMediaDescriptor& descriptor) const
{
    const QByteArray format = graphicsFormat(descriptor);
    QSize answer(-1, -1);
    for (RkBitmapDecoder* decoder : decoders(RkMediaFormat(format))) {
        answer = decoder->size(descriptor.fileInfo(), format);
        if (answer.width() >= 0 && answer.height() >= 0)
            return answer;
    }
    qWarning().noquote() << QStringLiteral("Größe nicht bekannt bei") << descriptor.absoluteFilePath();
    return answer;
}

QSize RkImageLoader::unrotatedSize(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const
{
    const QByteArray format = graphicsFormat(descriptor);
    QSize answer(-1, -1);
    for (RkBitmapDecoder* decoder : decoders(RkMediaFormat(format))) {
        answer = decoder->size(bytes, format);
        if (answer.width() >= 0 && answer.height() >= 0)
            return answer;
    }
    qWarning().noquote() << QStringLiteral("Groesse nicht bekannt bei") << descriptor.absoluteFilePath();
    return answer;
}

bool RkImageLoader::isTransposingOrientation(RkImageOrientation orientation)
{
    return rkIsTransposingOrientation(orientation);
}

QByteArray RkImageLoader::readBinaryFile(const QFileInfo& file) const
{
    const QString path = file.absoluteFilePath();
    QFile input(path);
    const qint64 size = input.size();
    if (size > RkBitmapDecoder::maximumStillImageFileSize()) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + path + QLatin1Char(' ')
                                    + QStringLiteral("file too large (%1 bytes)").arg(size);
        return QByteArray();
    }
    if (size <= 0 || !input.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + path + QLatin1Char(' ') + input.errorString();
        return QByteArray();
    }
    return input.readAll();
}

QByteArray RkImageLoader::graphicsFormat(const RkMediaDescriptor& descriptor) const
{
    return descriptor.fileFormatAsByteArray();
}

// ---- Loading ----

RkDrawable RkImageLoader::drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                                   const RkImageOption& option) const
{
    if (!hasSupportedMediaFormat(descriptor))
        return RkDrawable();
    QSize request = size;
    if (swapSizeRatio(descriptor, request))
        request.transpose();
    RkDrawable result = readDrawable(request, descriptor, option);
    if (result.isBitmap())
        result = autoRotate(descriptor, result);
    return result;
}

RkDrawable RkImageLoader::unrotatedDrawable(const RkMediaDescriptor& descriptor, const QSize& size,
                                            const RkImageOption& option) const
{
    if (!hasSupportedMediaFormat(descriptor))
        return RkDrawable();
    return readDrawable(size, descriptor, option);
}

RkDrawable RkImageLoader::readDrawable(const QSize& size, const RkMediaDescriptor& descriptor,
                                       const RkImageOption& option) const
{
    RkDrawable result;
    if ((option & UseExifThumbnail) || shouldIUseTheExifThumbnail(size, descriptor))
        result = decodeExifThumbnail(descriptor, size, option);
    if (result.isNull())
        result = decodeBigDrawable(descriptor, size);
    return result;
}

bool RkImageLoader::shouldIUseTheExifThumbnail(const QSize& size, const RkMediaDescriptor& descriptor) const
{
    return (flags() & PreferExifThumbnail) && size.width() >= 0 && size.width() <= 160 && size.height() >= 0
           && size.height() <= 160 && descriptor.hasMediaFormat(RkMediaFormat(MEDIA_FORMAT_JPEG));
}

RkDrawable RkImageLoader::decodeExifThumbnail(const RkMediaDescriptor& descriptor, const QSize& size,
                                              const RkImageOption& option) const
{
    QMutexLocker lock(&exifThumbnailMutex());
    const QImage thumbnail = copyMetaData(descriptor).thumbnail(option);
    if (thumbnail.isNull())
        return RkDrawable();
    return RkDrawable(thumbnail.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

RkDrawable RkImageLoader::decodeBigDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    const QByteArray bytes = readBinaryFile(descriptor.fileInfo());
    const QByteArray format = graphicsFormat(descriptor);
    RkDrawable result = tryAllDecoders(bytes, format, size, descriptor);
    if (result.isNull())
        qWarning().noquote() << QStringLiteral("could not decode") << descriptor.absoluteFilePath();
    // The metadata is built from the bytes already in memory, not read again.
    copyMetaData(withoutFrame(descriptor), bytes);
    return convertColorProfile(descriptor, result);
}

RkDrawable RkImageLoader::tryAllDecoders(const QByteArray& bytes, const QByteArray& format, const QSize& size,
                                         const RkMediaDescriptor& descriptor) const
{
    for (RkBitmapDecoder* decoder : decoders(RkMediaFormat(format))) {
        RkDrawable result = decoder->decodeDrawable(bytes, format, size, descriptor);
        if (!result.isNull())
            return result;
    }
    return RkDrawable();
}

RkDrawable RkImageLoader::autoRotate(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const
{
    const RkMediaFormat format = descriptor.mediaFormat();
    if (format.fileFormatEnum() == MEDIA_FORMAT_TIFF || format.isRaw())
        return drawable;
    return RkDrawable(RkImageRotator::rotate(drawable.image(), imageOrientation(descriptor)));
}

RkDrawable RkImageLoader::convertColorProfile(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const
{
    const RkMetaData metaData = copyMetaData(descriptor);
    if (!metaData.hasIccData() || !drawable.isBitmap())
        return drawable;
    bool converted = false;
    const QImage image = colorProfileConverter()->convert(drawable.image(), metaData, &converted);
    return converted ? RkDrawable(image) : drawable;
}

// ---- Sizes, orientation, dates ----

QSize RkImageLoader::size(const RkMediaDescriptor& descriptor) const
{
    const qint64 format = descriptor.mediaFormat().fileFormatEnum();
    if (format & (MEDIA_FORMAT_TIFF | MEDIA_FORMAT_WEBP))
        return unrotatedSize(descriptor);
    QSize result = copyMetaData(descriptor).unrotatedSize();
    if (result.width() < 0 || result.height() < 0) {
        qWarning().noquote() << QStringLiteral("Groesse nicht bekannt bei") << descriptor.absoluteFilePath();
        return result;
    }
    if (imageIsTiltedByMetadata(descriptor))
        result.transpose();
    return result;
}

RkImageOrientation RkImageLoader::imageOrientation(const RkMediaDescriptor& descriptor) const
{
    return copyMetaData(descriptor).imageOrientation();
}

bool RkImageLoader::imageIsTiltedByMetadata(const RkMediaDescriptor& descriptor) const
{
    return isTransposingOrientation(imageOrientation(descriptor));
}

bool RkImageLoader::swapSizeRatio(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    if (size.width() < 0 || size.height() < 0 || size.width() == size.height())
        return false;
    if (graphicsFormat(descriptor).startsWith("tif"))
        return false;
    return imageIsTiltedByMetadata(descriptor);
}

QDateTime RkImageLoader::recordingDate(const RkMediaDescriptor& descriptor) const
{
    const QDateTime taken = copyMetaData(descriptor).pictureTaken();
    return taken.isNull() ? fileCreationDate(descriptor) : taken;
}

// ---- Metadata ----

std::shared_ptr<RkMetaData> RkImageLoader::metaData(const RkMediaDescriptor& descriptor) const
{
    return metaDataCache()->metaData(descriptor.fileInfo());
}

std::shared_ptr<RkMetaData> RkImageLoader::metaData(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const
{
    return metaDataCache()->metaData(descriptor.fileInfo(), bytes);
}

RkMetaData RkImageLoader::copyMetaData(const RkMediaDescriptor& descriptor) const
{
    const std::shared_ptr<RkMetaData> entry = metaData(descriptor);
    return entry ? RkMetaData(*entry) : RkMetaData();
}

RkMetaData RkImageLoader::copyMetaData(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const
{
    const std::shared_ptr<RkMetaData> entry = metaData(descriptor, bytes);
    return entry ? RkMetaData(*entry) : RkMetaData();
}

void RkImageLoader::invalidateMetaData(const RkMediaDescriptor& descriptor) const
{
    metaDataCache()->invalidate(descriptor.fileInfo());
}

void RkImageLoader::clearMetaDataCache()
{
    metaDataCache()->clear();
}

bool RkImageLoader::softRotate(const RkMediaDescriptor& descriptor, bool clockwise)
{
    const RkMediaDescriptor file = withoutFrame(descriptor);
    RkMetaData metaData = copyMetaData(file);
    metaData.rotate(clockwise);
    return save(file, metaData);
}

RkColorProfileConverter* RkImageLoader::colorProfileConverter() const
{
    return RkColorProfileConverter::instance();
}

RkMetaDataCache* RkImageLoader::metaDataCache() const
{
    return RkMetaDataCache::instance();
}

// ---- Saving ----

bool RkImageLoader::save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable,
                         const RkMetaData& metaData) const
{
    RkBitmapDecoder* encoder = primaryEncoder(format);
    if (!encoder || !encoder->save(buffer, format, drawable))
        return false;
    RkMetaData(metaData).save(buffer);
    return true;
}

bool RkImageLoader::save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable) const
{
    RkBitmapDecoder* encoder = primaryEncoder(format);
    return encoder && encoder->save(buffer, format, drawable);
}

bool RkImageLoader::save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const
{
    invalidateMetaData(descriptor);
    RkBitmapDecoder* encoder = primaryEncoder(descriptor.mediaFormat());
    return encoder && encoder->save(descriptor.fileInfo(), drawable);
}

bool RkImageLoader::save(const RkMediaDescriptor& descriptor, const RkMetaData& metaData) const
{
    invalidateMetaData(descriptor);
    return RkMetaData(metaData).save(descriptor.fileInfo());
}

bool RkImageLoader::save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable,
                         const RkMetaData& metaData) const
{
    if (!save(descriptor, drawable))
        return false;
    RkMetaData withoutProfile(metaData);
    withoutProfile.setIccData(QByteArray());
    return save(descriptor, withoutProfile);
}
