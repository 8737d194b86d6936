#include "RkFfmpegBridgeLame.h"

#include <QMutexLocker>
#include <algorithm>

RkFfmpegBridgeLame::RkFfmpegBridgeLame(const QString& path) : RkFfmpegBridge(path) {}

QImage RkFfmpegBridgeLame::decodeFrame(long frameIndex)
{
    QMutexLocker lock(&myMutex);
    const QImage cached = readFromCache(frameIndex);
    if (!cached.isNull())
        return cached;
    const long last = myLastDecodedFrame;
    if (last < frameIndex && last >= frameIndex - 9)
        for (long i = last + 1; i < frameIndex; ++i)
            justDecodeThisFrame(i);
    return justDecodeThisFrame(frameIndex);
}

QImage RkFfmpegBridgeLame::readFromCache(long frameIndex) const
{
    QMutexLocker lock(&myMutex);
    return myCache.value(frameIndex);
}

void RkFfmpegBridgeLame::recordInCache(long frameIndex, const QImage& image)
{
    QMutexLocker lock(&myMutex);
    if (myCache.size() > 20) {
        for (auto it = myCache.begin(); it != myCache.end();) {
            if (it.key() < frameIndex - 10 || it.key() > frameIndex + 10)
                it = myCache.erase(it);
            else
                ++it;
        }
    }
    myCache.insert(frameIndex, image);
}

QList<qint64> RkFfmpegBridgeLame::cachedFrames() const
{
    QMutexLocker lock(&myMutex);
    QList<qint64> frames = myCache.keys();
    std::sort(frames.begin(), frames.end());
    return frames;
}

QImage RkFfmpegBridgeLame::justDecodeThisFrame(long frameIndex)
{
    QMutexLocker lock(&myMutex);
    if (!isOpenFile())
        return QImage();
    const qint64 target = qint64(double(frameIndex) * timeScale());
    setLastFrameOkay(false);
    if (myLastDecodedFrame > frameIndex && !reopenFile())
        return QImage();
    myLastDecodedFrame = frameIndex;
    if (!decodeSeekFrame(long(qint32(target))))
        return QImage();
    const QImage image = getFrame();
    recordInCache(frameIndex, image);
    return image;
}
