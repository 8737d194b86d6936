#pragma once

#include <QHash>

#include "RkFfmpegBridge.h"

// A bridge for files whose seeking cannot be trusted: it never seeks, reads
// forward, opens the file again to go back, and keeps recent frames.
class RKIMAGELOADER_EXPORT RkFfmpegBridgeLame : public RkFfmpegBridge
{
public:
    explicit RkFfmpegBridgeLame(const QString& path);

    QImage decodeFrame(long frameIndex) override;
    QImage readFromCache(long frameIndex) const;
    void recordInCache(long frameIndex, const QImage& image);
    QImage justDecodeThisFrame(long frameIndex);
    QList<qint64> cachedFrames() const;

private:
    long myLastDecodedFrame = -1;
    QHash<qint64, QImage> myCache;
};
