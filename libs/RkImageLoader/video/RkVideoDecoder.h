#pragma once

#include <QImage>
#include <QSize>

#include "RkDrawable.h"
#include "RkFramesPerSecond.h"
#include "RkMediaDescriptor.h"
#include "RkMediaFormatList.h"
#include "RkMetaData.h"

// What a decoder of videos answers for a medium: pictures of frames and the
// facts of the video.
class RKIMAGELOADER_EXPORT RkVideoDecoder
{
public:
    virtual ~RkVideoDecoder();
    virtual RkMediaFormatList supportedVideoFileFormats() const = 0;
    virtual QImage decode(const RkMediaDescriptor& descriptor, const QSize& size) const = 0;
    virtual RkDrawable decodeDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const;
    virtual RkMetaData metaData(const RkMediaDescriptor& descriptor) const = 0;
    virtual QSize size(const RkMediaDescriptor& descriptor) const = 0;
    virtual RkFramesPerSecond framesPerSecond(const RkMediaDescriptor& descriptor) const = 0;
    virtual int durationInMS(const RkMediaDescriptor& descriptor) const = 0;
    virtual QString usedCodec(const RkMediaDescriptor& descriptor) const = 0;
    virtual void freeResources() const = 0;
    virtual void freeResource(const RkMediaDescriptor& descriptor) const = 0;

    // Half the video, but at most five seconds into it.
    RkVideoFrameIndex defaultFrameIndex(const RkMediaDescriptor& descriptor) const;
};
