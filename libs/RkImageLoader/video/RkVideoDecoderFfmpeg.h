#pragma once

#include <QHash>
#include <QRecursiveMutex>

#include "RkVideoDecoder.h"

class RkFfmpegBridge;

// Real frames through FFmpeg, one bridge per file kept open between requests.
// One mutex serialises all video work of the process.
class RKIMAGELOADER_EXPORT RkVideoDecoderFfmpeg : public RkVideoDecoder
{
public:
    static constexpr int MaximumOpenBridges = 50;

    RkVideoDecoderFfmpeg();
    ~RkVideoDecoderFfmpeg() override;

    RkMediaFormatList supportedVideoFileFormats() const override;
    QImage decode(const RkMediaDescriptor& descriptor, const QSize& size) const override;
    RkMetaData metaData(const RkMediaDescriptor& descriptor) const override;
    QSize size(const RkMediaDescriptor& descriptor) const override;
    RkFramesPerSecond framesPerSecond(const RkMediaDescriptor& descriptor) const override;
    int durationInMS(const RkMediaDescriptor& descriptor) const override;
    QString usedCodec(const RkMediaDescriptor& descriptor) const override;
    void freeResources() const override;
    void freeResource(const RkMediaDescriptor& descriptor) const override;

    int openBridges() const;

private:
    RkFfmpegBridge* bridge(const RkMediaDescriptor& descriptor) const;
    static RkFfmpegBridge* createBridge(const RkMediaDescriptor& descriptor);

    mutable QRecursiveMutex myMutex;
    mutable QHash<QString, RkFfmpegBridge*> myBridges;
};
