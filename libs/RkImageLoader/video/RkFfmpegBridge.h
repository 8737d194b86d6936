#pragma once

#include <QDateTime>
#include <QImage>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <limits>

#include "RkFramesPerSecond.h"
#include "RkImageLoaderExport.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// One open video file through FFmpeg: its facts (length, rate, size, rotation,
// codec, camera, recording date) and the picture of a frame by its index,
// found by seeking to a time stamp. FFmpeg's own types stay in this class.
class RKIMAGELOADER_EXPORT RkFfmpegBridge
{
public:
    // An FFmpeg rational as plain numbers, so that callers need no FFmpeg header.
    struct Rational
    {
        int num = 0;
        int den = 0;
    };

    explicit RkFfmpegBridge(const QString& path);
    virtual ~RkFfmpegBridge();
    RkFfmpegBridge(const RkFfmpegBridge&) = delete;
    RkFfmpegBridge& operator=(const RkFfmpegBridge&) = delete;

    bool isOpenFile() const;
    void close();
    bool reopenFile();

    virtual QImage decodeFrame(long frameIndex);

    int videoLengthMs();
    RkFramesPerSecond framesPerSecond();
    double timeScale();
    QString usedCodec();
    QSize sourceVideoSize();
    QSize effectiveVideoSize();
    QSize videoSize();
    Rational sourceAspectRatio();
    Rational displayAspectRatio();
    static double toReal(const Rational& rational);
    int rotation();
    bool shouldApplyRotation();
    QDateTime videoTaken();
    QString cameraModel();

    static QDate parseDate(const QString& text);
    static QTime parseTime(const QString& text);
    static QDateTime parseDateTime(const QString& text);

    void dump();
    void log(const QString& message) const;
    static QString externalize(const QString& path);

protected:
    bool seekFrame(long frameIndex);
    bool decodeSeekFrame(long target);
    bool decodePacket(long target, bool* gotFrame, bool* imageOk);
    bool drainDecoder(long target, bool* gotFrame, bool* imageOk);
    bool receiveFrames(long target, long packetTime, bool* gotFrame, bool* imageOk);
    bool decodeCurrentImage();
    QImage getFrame();
    void setLastFrameOkay(bool okay);
    AVStream* videoStream() const;
    bool openFile();
    bool openCodecContext();
    AVFrame* createAVFrameRGB();
    void resetFrameWindow();

    mutable QRecursiveMutex myMutex;
    QString myFileName;

private:
    AVFormatContext* myFormatContext = nullptr;
    AVCodecContext* myCodecContext = nullptr;
    AVFrame* myFrame = nullptr;
    AVFrame* myFrameRGB = nullptr;
    AVPacket* myPacket = nullptr;
    SwsContext* mySwsContext = nullptr;
    int myVideoStreamIndex = -1;
    bool myIsOpen = false;

    qint64 myPreviousTime = 0;
    qint64 myCurrentTime = 0;
    bool myLastFrameOkay = false;
    QImage myCurrentImage;

    int myLengthMs = -1;
    static constexpr int RotationNotRead = std::numeric_limits<int>::min();
    int myRotation = RotationNotRead;
    QSize mySourceSize{-1, -1};
    QSize myEffectiveSize{-1, -1};
    QString myCameraModel;
    QDateTime myVideoTaken;
    RkFramesPerSecond myFramesPerSecond;
};
