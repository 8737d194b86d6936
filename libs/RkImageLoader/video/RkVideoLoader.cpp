#include "RkVideoLoader.h"

RkMediaFormatList RkVideoLoader::supportedMediaFormats() const
{
    return RkVideoDecoderRegistry::instance()->supportedMediaFormats();
}

bool RkVideoLoader::supportsMediaFormat(const RkMediaFormat& format) const
{
    return supportedMediaFormats().contains(format);
}

RkDrawable RkVideoLoader::drawable(const RkMediaDescriptor& descriptor, const QSize& size, const RkImageOption&) const
{
    return RkVideoDecoderRegistry::instance()->decodeDrawable(descriptor, size);
}

QSize RkVideoLoader::unrotatedSize(const RkMediaDescriptor& descriptor) const
{
    return RkVideoDecoderRegistry::instance()->size(descriptor);
}

QDateTime RkVideoLoader::recordingDate(const RkMediaDescriptor& descriptor) const
{
    return fileCreationDate(descriptor);
}

RkFramesPerSecond RkVideoLoader::framesPerSecond(const RkMediaDescriptor& descriptor) const
{
    return RkVideoDecoderRegistry::instance()->framesPerSecond(descriptor);
}

int RkVideoLoader::durationInMS(const RkMediaDescriptor& descriptor) const
{
    return RkVideoDecoderRegistry::instance()->durationInMS(descriptor);
}

RkVideoFrameIndex RkVideoLoader::defaultFrameIndex(const RkMediaDescriptor& descriptor) const
{
    return RkVideoDecoderRegistry::instance()->defaultFrameIndex(descriptor);
}
