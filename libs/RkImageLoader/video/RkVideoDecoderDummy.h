#pragma once

#include "RkVideoDecoder.h"

// Fixed answers and a placeholder picture naming the file and frame, for
// builds without a video library.
class RKIMAGELOADER_EXPORT RkVideoDecoderDummy : public RkVideoDecoder
{
public:
    RkMediaFormatList supportedVideoFileFormats() const override;
    QImage decode(const RkMediaDescriptor& descriptor, const QSize& size) const override;
    RkMetaData metaData(const RkMediaDescriptor& descriptor) const override;
    QSize size(const RkMediaDescriptor&) const override { return QSize(300, 300); }
    RkFramesPerSecond framesPerSecond(const RkMediaDescriptor&) const override { return RkFramesPerSecond(25.0); }
    int durationInMS(const RkMediaDescriptor&) const override { return 5400000; }
    QString usedCodec(const RkMediaDescriptor&) const override { return QString(QLatin1String("")); }
    void freeResources() const override {}
    void freeResource(const RkMediaDescriptor&) const override {}

    static QFont placeholderFont(const QSize& pictureSize);
};
