#include "RkBitmapDecoderRegistry.h"

#include <QDebug>

#include "RkBitmapDecoderQt.h"
#include "RkBitmapDecoderSVG.h"

QList<RkBitmapDecoder*> RkBitmapDecoderRegistry::createDecoderList() const
{
    return {new RkBitmapDecoderQt, new RkBitmapDecoderSVG};
}

void RkBitmapDecoderRegistry::setupInstance()
{
    QMutexLocker lock(&myMutex);
    myOwned = createDecoderList();
    for (RkBitmapDecoder* decoder : std::as_const(myOwned)) {
        for (const RkMediaFormat& format : decoder->readableImageFileFormats()) {
            if (format.fileFormatEnum() == MEDIA_FORMAT_UNKNOWN) {
                qWarning().noquote() << QStringLiteral("A Decoder is trying to add MEDIA_FORMAT_UNKNOWN") + decoder->name();
                continue;
            }
            listOfDecoders(format)->append(decoder);
        }
        for (const RkMediaFormat& format : decoder->writableImageFileFormats()) {
            if (format.fileFormatEnum() == MEDIA_FORMAT_UNKNOWN) {
                qWarning().noquote() << QStringLiteral("A Decoder is trying to add MEDIA_FORMAT_UNKNOWN") + decoder->name();
                continue;
            }
            listOfEncoders(format)->append(decoder);
        }
    }
}

RkBitmapDecoderRegistry::DecoderList* RkBitmapDecoderRegistry::entry(QMap<qint64, DecoderList*>& map,
                                                                     const RkMediaFormat& format) const
{
    QMutexLocker lock(&myMutex);
    DecoderList*& list = map[static_cast<qint64>(format.fileFormatEnum())];
    if (!list)
        list = new DecoderList;
    return list;
}

RkBitmapDecoderRegistry::DecoderList* RkBitmapDecoderRegistry::listOfDecoders(const RkMediaFormat& format) const
{
    return entry(myDecoders, format);
}

RkBitmapDecoderRegistry::DecoderList* RkBitmapDecoderRegistry::listOfEncoders(const RkMediaFormat& format) const
{
    return entry(myEncoders, format);
}

RkBitmapDecoder* RkBitmapDecoderRegistry::primary(QMap<qint64, DecoderList*>& map, const RkMediaFormat& format,
                                                  const char* warning) const
{
    QMutexLocker lock(&myMutex);
    const DecoderList* list = entry(map, format);
    if (!list->isEmpty())
        return list->first();
    const QStringList extensions = format.fileExtensions();
    qWarning().noquote() << QString::fromUtf8(warning) + (extensions.isEmpty() ? QString() : extensions.first());
    return nullptr;
}

RkBitmapDecoder* RkBitmapDecoderRegistry::primaryDecoder(const RkMediaFormat& format) const
{
    return primary(myDecoders, format, "Kein BitmapDecoder für Format");
}

RkBitmapDecoder* RkBitmapDecoderRegistry::primaryEncoder(const RkMediaFormat& format) const
{
    return primary(myEncoders, format, "Kein BitmapEncoder für Format");
}

RkMediaFormatList RkBitmapDecoderRegistry::preCompileSupportedImageFileFormats() const
{
    QMutexLocker lock(&myMutex);
    RkMediaFormatList result;
    for (auto it = myDecoders.constBegin(); it != myDecoders.constEnd(); ++it)
        result.insertOnlyOnce(RkMediaFormat(static_cast<RkMediaFormatEnum>(it.key())));
    return result;
}

RkMediaFormatList RkBitmapDecoderRegistry::preCompileWritableImageFileFormats() const
{
    QMutexLocker lock(&myMutex);
    RkMediaFormatList result;
    for (auto it = myEncoders.constBegin(); it != myEncoders.constEnd(); ++it)
        result.insertOnlyOnce(RkMediaFormat(static_cast<RkMediaFormatEnum>(it.key())));
    return result;
}

RkMediaFormatList RkBitmapDecoderRegistry::supportedMediaFormats() const
{
    static const RkMediaFormatList supported = preCompileSupportedImageFileFormats();
    return supported;
}

RkMediaFormatList RkBitmapDecoderRegistry::writableImageFileFormats() const
{
    static const RkMediaFormatList writable = preCompileWritableImageFileFormats();
    return writable;
}
