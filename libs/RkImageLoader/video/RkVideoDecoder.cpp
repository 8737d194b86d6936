#include "RkVideoDecoder.h"

RkVideoDecoder::~RkVideoDecoder() = default;

RkDrawable RkVideoDecoder::decodeDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    return RkDrawable(decode(descriptor, size));
}

RkVideoFrameIndex RkVideoDecoder::defaultFrameIndex(const RkMediaDescriptor& descriptor) const
{
    const double seconds = durationInMS(descriptor) / 1000.0 * 0.5;
    const long long ms = seconds < 5.0 ? static_cast<long long>(seconds * 1000.0) : 5000;
    return framesPerSecond(descriptor).ms2frameIndex(ms);
}
