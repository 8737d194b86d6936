#pragma once

#include <QString>

#include "RkImageLoaderExport.h"
#include "RkVideoFrameIndex.h"

// The frame rate of a video, converting between frames and milliseconds; 0 when
// the video states none.
class RKIMAGELOADER_EXPORT RkFramesPerSecond
{
public:
    RkFramesPerSecond() = default;
    RkFramesPerSecond(double fps) : myFps(fps) {}
    virtual ~RkFramesPerSecond() = default;
    RkFramesPerSecond(const RkFramesPerSecond&) = default;
    RkFramesPerSecond& operator=(const RkFramesPerSecond&) = default;

    bool operator==(const RkFramesPerSecond& x) const { return myFps == x.myFps; }
    bool operator!=(const RkFramesPerSecond& x) const { return myFps != x.myFps; }
    bool isValid() const { return myFps != 0.0; }
    bool isNull() const { return myFps == 0.0; }
    double fps() const { return myFps; }

    // Nearest frame, halves away from zero.
    RkVideoFrameIndex ms2frameIndex(long long ms) const;
    // Start of the frame, rounded down; 0 without a rate.
    long long frameIndex2ms(const RkVideoFrameIndex& index) const;
    RkVideoFrameIndex moveMs(const RkVideoFrameIndex& index, long long ms) const;
    // "minutes:seconds,frame within the second".
    QString describe(const RkVideoFrameIndex& index) const;

private:
    double myFps = 0.0;
};
