#include "RkVideoDecoderRegistry.h"

#include <QRegularExpression>

#include "RkVideoDecoderFfmpeg.h"

RkVideoDecoderRegistry::RkVideoDecoderRegistry()
{
    RkVideoDecoder* ffmpeg = new RkVideoDecoderFfmpeg;
    myOwnedDecoders.append(ffmpeg);
    for (const RkMediaFormat& format : ffmpeg->supportedVideoFileFormats()) {
        myDecoders.insert(quint64(format.value()), ffmpeg);
        if (!myFormats.contains(format))
            myFormats.append(format);
    }
}

RkVideoDecoderRegistry::~RkVideoDecoderRegistry()
{
    qDeleteAll(myOwnedDecoders);
}

RkVideoDecoder* RkVideoDecoderRegistry::decoder(const RkMediaFormat& format) const
{
    return myDecoders.value(quint64(format.value()), nullptr);
}

RkDrawable RkVideoDecoderRegistry::decodeDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->decodeDrawable(descriptor, size) : RkDrawable();
}

RkMetaData RkVideoDecoderRegistry::metaData(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->metaData(descriptor) : RkMetaData();
}

QString RkVideoDecoderRegistry::usedCodec(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->usedCodec(descriptor) : QString(QLatin1String(""));
}

QSize RkVideoDecoderRegistry::size(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->size(descriptor) : QSize(-1, -1);
}

RkFramesPerSecond RkVideoDecoderRegistry::framesPerSecond(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->framesPerSecond(descriptor) : RkFramesPerSecond();
}

int RkVideoDecoderRegistry::durationInMS(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->durationInMS(descriptor) : 0;
}

RkVideoFrameIndex RkVideoDecoderRegistry::defaultFrameIndex(const RkMediaDescriptor& descriptor) const
{
    const RkVideoDecoder* found = decoder(descriptor);
    return found ? found->defaultFrameIndex(descriptor) : RkVideoFrameIndex(0);
}

void RkVideoDecoderRegistry::freeResource(const RkMediaDescriptor& descriptor) const
{
    if (const RkVideoDecoder* found = decoder(descriptor))
        found->freeResource(descriptor);
}

void RkVideoDecoderRegistry::freeResources() const
{
    for (RkVideoDecoder* found : myDecoders)
        found->freeResources();
}

bool RkVideoDecoderRegistry::hasSupportedFileFormat(const QFileInfo& file) const
{
    const QString name = file.fileName();
    for (const QString& filter : myFormats.fileExtensionFilters()) {
        const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(filter),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(name).hasMatch())
            return true;
    }
    return false;
}
