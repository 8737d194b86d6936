#include "RkVideoDecoderFfmpeg.h"

#include <QMutexLocker>

#include "RkFfmpegBridgeLame.h"

RkVideoDecoderFfmpeg::RkVideoDecoderFfmpeg() = default;

RkVideoDecoderFfmpeg::~RkVideoDecoderFfmpeg()
{
    freeResources();
}

RkMediaFormatList RkVideoDecoderFfmpeg::supportedVideoFileFormats() const
{
    return RkMediaFormatList(QList<QString>{"avi", "3gp", "mpg", "wmv", "mp4", "mov", "mod", "mts", "vro", "vob",
                                            "m4v", "ogg", "mkv"});
}

RkFfmpegBridge* RkVideoDecoderFfmpeg::createBridge(const RkMediaDescriptor& descriptor)
{
    if (descriptor.hasMediaFormat(RkMediaFormat(QStringLiteral("mts"))))
        return new RkFfmpegBridgeLame(descriptor.absoluteFilePath());
    return new RkFfmpegBridge(descriptor.absoluteFilePath());
}

RkFfmpegBridge* RkVideoDecoderFfmpeg::bridge(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    const QString key = descriptor.absoluteFilePath();
    if (RkFfmpegBridge* found = myBridges.value(key)) {
        if (found->isOpenFile())
            return found;
        myBridges.remove(key);
        delete found;
    }
    if (myBridges.size() > MaximumOpenBridges)
        freeResources();
    RkFfmpegBridge* created = createBridge(descriptor);
    myBridges.insert(key, created);
    return created;
}

QImage RkVideoDecoderFfmpeg::decode(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    QMutexLocker lock(&myMutex);
    RkFfmpegBridge* video = bridge(descriptor);
    if (!video->isOpenFile())
        return QImage();
    const RkVideoFrameIndex frame =
        descriptor.frameIndex().isValid() ? descriptor.frameIndex() : defaultFrameIndex(descriptor);
    const QImage picture = video->decodeFrame(long(frame.frame()));
    if (picture.isNull() || size.width() < 0 || size.height() < 0)
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

RkMetaData RkVideoDecoderFfmpeg::metaData(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    RkFfmpegBridge* video = bridge(descriptor);
    RkMetaData result;
    result.forceSetSize(video->videoSize());
    const QDateTime taken = video->videoTaken();
    if (taken.isValid())
        result.setPictureTaken(taken);
    result.write(RkMetaDataField(META_DATA_FIELD_EXIF_MODEL), video->cameraModel());
    result.write(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION),
                 QString::number(descriptor.frameIndex().frame()));
    result.write(RkMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), descriptor.absoluteFilePath());
    return result;
}

QSize RkVideoDecoderFfmpeg::size(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    return bridge(descriptor)->videoSize();
}

RkFramesPerSecond RkVideoDecoderFfmpeg::framesPerSecond(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    return bridge(descriptor)->framesPerSecond();
}

int RkVideoDecoderFfmpeg::durationInMS(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    return bridge(descriptor)->videoLengthMs();
}

QString RkVideoDecoderFfmpeg::usedCodec(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    return bridge(descriptor)->usedCodec();
}

void RkVideoDecoderFfmpeg::freeResources() const
{
    QMutexLocker lock(&myMutex);
    qDeleteAll(myBridges);
    myBridges.clear();
}

void RkVideoDecoderFfmpeg::freeResource(const RkMediaDescriptor& descriptor) const
{
    QMutexLocker lock(&myMutex);
    delete myBridges.take(descriptor.absoluteFilePath());
}

int RkVideoDecoderFfmpeg::openBridges() const
{
    QMutexLocker lock(&myMutex);
    return int(myBridges.size());
}
