#pragma once

#include <QFileInfo>
#include <QHash>

#include "RkSingleton.h"
#include "RkVideoDecoder.h"

// The process-wide table from media format to the decoder of its videos.
class RKIMAGELOADER_EXPORT RkVideoDecoderRegistry : public RkSingleton<RkVideoDecoderRegistry>
{
public:
    void setupInstance() override {}
    virtual ~RkVideoDecoderRegistry();

    virtual RkDrawable decodeDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const;
    virtual RkMetaData metaData(const RkMediaDescriptor& descriptor) const;
    virtual QString usedCodec(const RkMediaDescriptor& descriptor) const;
    QSize size(const RkMediaDescriptor& descriptor) const;
    RkFramesPerSecond framesPerSecond(const RkMediaDescriptor& descriptor) const;
    int durationInMS(const RkMediaDescriptor& descriptor) const;
    RkVideoFrameIndex defaultFrameIndex(const RkMediaDescriptor& descriptor) const;
    void freeResource(const RkMediaDescriptor& descriptor) const;
    void freeResources() const;

    RkVideoDecoder* decoder(const RkMediaFormat& format) const;
    RkMediaFormatList supportedMediaFormats() const { return myFormats; }
    bool hasSupportedFileFormat(const QFileInfo& file) const;

private:
    friend class RkSingleton<RkVideoDecoderRegistry>;
    RkVideoDecoderRegistry();
    RkVideoDecoder* decoder(const RkMediaDescriptor& descriptor) const { return decoder(descriptor.mediaFormat()); }

    QHash<quint64, RkVideoDecoder*> myDecoders;
    RkMediaFormatList myFormats;
    QList<RkVideoDecoder*> myOwnedDecoders;
};
