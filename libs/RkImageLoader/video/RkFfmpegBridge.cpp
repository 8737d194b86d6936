#include "RkFfmpegBridge.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTransform>
#include <QUrl>
#include <cmath>

#include "RkBasisSettings.h"
#include "RkMonolithFile.h"
#include "RkRegularExpression.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

namespace {
// The display matrix of a stream. FFmpeg 5.1 keeps it in the stream's side
// data; later versions move it into the codec parameters' coded side data.
const int32_t* displayMatrix(const AVStream* stream)
{
    size_t size = 0;
    const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!data || size < 9 * sizeof(int32_t))
        return nullptr;
    return reinterpret_cast<const int32_t*>(data);
}

QString metadataEntry(AVFormatContext* context, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(context->metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}
} // namespace

RkFfmpegBridge::RkFfmpegBridge(const QString& path) : myFileName(externalize(path))
{
    myIsOpen = openFile();
    resetFrameWindow();
    log(QStringLiteral("ctor"));
    if (RkBasisSettings::instance()->runsInMasterMode())
        dump();
}

RkFfmpegBridge::~RkFfmpegBridge()
{
    log(QStringLiteral("dtor"));
    close();
}

QString RkFfmpegBridge::externalize(const QString& path)
{
    return RkMonolithFile::externalize(QUrl::fromLocalFile(path)).toLocalFile();
}

void RkFfmpegBridge::log(const QString& message) const
{
    qDebug() << "FFmpegBridge: file" << myFileName << ":" << message;
}

bool RkFfmpegBridge::isOpenFile() const
{
    QMutexLocker lock(&myMutex);
    return myIsOpen;
}

void RkFfmpegBridge::resetFrameWindow()
{
    myPreviousTime = std::numeric_limits<qint64>::min();
    myCurrentTime = 0;
    myLastFrameOkay = false;
}

void RkFfmpegBridge::setLastFrameOkay(bool okay)
{
    myLastFrameOkay = okay;
}

bool RkFfmpegBridge::openFile()
{
    if (avformat_open_input(&myFormatContext, myFileName.toUtf8().constData(), nullptr, nullptr) < 0) {
        myFormatContext = nullptr;
        return false;
    }
    if (avformat_find_stream_info(myFormatContext, nullptr) < 0 || !openCodecContext()) {
        close();
        return false;
    }
    myFrame = av_frame_alloc();
    if (!myFrame) {
        log(QStringLiteral("failed to allocate frame"));
        close();
        return false;
    }
    myFrameRGB = createAVFrameRGB();
    if (!myFrameRGB) {
        close();
        return false;
    }
    myPacket = av_packet_alloc();
    if (!myPacket) {
        log(QStringLiteral("failed to allocate packet"));
        close();
        return false;
    }
    if (myCodecContext->time_base.num > 1000 && myCodecContext->time_base.den == 1) {
        myCodecContext->time_base.den = 1000;
        log(QStringLiteral("adjusted time_base.den from 1 to 1000"));
    }
    myIsOpen = true;
    return true;
}

bool RkFfmpegBridge::openCodecContext()
{
    const int index = av_find_best_stream(myFormatContext, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        log(QStringLiteral("unable to find stream"));
        return false;
    }
    const AVStream* stream = myFormatContext->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        log(QStringLiteral("failed to find codec"));
        return false;
    }
    myCodecContext = avcodec_alloc_context3(codec);
    if (!myCodecContext) {
        log(QStringLiteral("failed to allocate codec context"));
        return false;
    }
    if (avcodec_parameters_to_context(myCodecContext, stream->codecpar) < 0) {
        log(QStringLiteral("failed to copy codec parameters to codec context"));
        return false;
    }
    if (avcodec_open2(myCodecContext, codec, nullptr) < 0) {
        log(QStringLiteral("failed to open codec"));
        return false;
    }
    myVideoStreamIndex = index;
    return true;
}

AVFrame* RkFfmpegBridge::createAVFrameRGB()
{
    AVFrame* frame = av_frame_alloc();
    if (!frame) {
        log(QStringLiteral("failed to allocate frameRGB"));
        return nullptr;
    }
    frame->format = AV_PIX_FMT_RGB24;
    frame->width = myCodecContext->width;
    frame->height = myCodecContext->height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        log(QStringLiteral("failed to get frame buffer"));
        return nullptr;
    }
    return frame;
}

void RkFfmpegBridge::close()
{
    QMutexLocker lock(&myMutex);
    myIsOpen = false;
    resetFrameWindow();
    myCurrentImage = QImage();
    myLengthMs = -1;
    myRotation = RotationNotRead;
    mySourceSize = QSize(-1, -1);
    myEffectiveSize = QSize(-1, -1);
    myCameraModel = QString();
    myVideoTaken = QDateTime();
    myFramesPerSecond = RkFramesPerSecond();
    avcodec_free_context(&myCodecContext);
    avformat_close_input(&myFormatContext);
    av_packet_free(&myPacket);
    av_frame_free(&myFrame);
    av_frame_free(&myFrameRGB);
    sws_freeContext(mySwsContext);
    mySwsContext = nullptr;
    myVideoStreamIndex = -1;
}

bool RkFfmpegBridge::reopenFile()
{
    QMutexLocker lock(&myMutex);
    close();
    myIsOpen = openFile();
    return myIsOpen;
}

AVStream* RkFfmpegBridge::videoStream() const
{
    if (!myFormatContext || myVideoStreamIndex < 0)
        return nullptr;
    return myFormatContext->streams[myVideoStreamIndex];
}

int RkFfmpegBridge::videoLengthMs()
{
    QMutexLocker lock(&myMutex);
    if (myLengthMs >= 0 || !myIsOpen)
        return myLengthMs;
    const qint64 duration = myFormatContext->duration;
    // A container that does not know its length reports no duration.
    if (duration == AV_NOPTS_VALUE || duration < 0)
        return -1;
    myLengthMs = int(duration / 1000000 * 1000 + (duration % 1000000) / 1000);
    return myLengthMs;
}

RkFramesPerSecond RkFfmpegBridge::framesPerSecond()
{
    QMutexLocker lock(&myMutex);
    if (myFramesPerSecond.isValid() || !myIsOpen)
        return myFramesPerSecond;
    const AVRational rate = videoStream()->r_frame_rate;
    if (rate.den != 0)
        myFramesPerSecond = RkFramesPerSecond(double(rate.num) / rate.den);
    return myFramesPerSecond;
}

double RkFfmpegBridge::timeScale()
{
    QMutexLocker lock(&myMutex);
    const AVStream* stream = videoStream();
    if (!stream)
        return 0.0;
    AVRational rate = stream->r_frame_rate;
    if (rate.den == 1001) {
        rate.den = 1000;
        log(QStringLiteral("adjusted r_frame_rate.den from 1001 to 1000"));
    }
    return 1.0 / (av_q2d(stream->time_base) * av_q2d(rate));
}

QString RkFfmpegBridge::usedCodec()
{
    QMutexLocker lock(&myMutex);
    if (!myIsOpen || !myCodecContext->codec)
        return QString(QLatin1String(""));
    return QString::fromUtf8(myCodecContext->codec->name);
}

QSize RkFfmpegBridge::sourceVideoSize()
{
    QMutexLocker lock(&myMutex);
    if (mySourceSize.isValid() || !myIsOpen)
        return mySourceSize;
    mySourceSize = QSize(myCodecContext->width, myCodecContext->height);
    return mySourceSize;
}

RkFfmpegBridge::Rational RkFfmpegBridge::sourceAspectRatio()
{
    QMutexLocker lock(&myMutex);
    if (!myIsOpen)
        return Rational();
    return Rational{myCodecContext->sample_aspect_ratio.num, myCodecContext->sample_aspect_ratio.den};
}

RkFfmpegBridge::Rational RkFfmpegBridge::displayAspectRatio()
{
    QMutexLocker lock(&myMutex);
    if (!myIsOpen)
        return Rational();
    const AVRational sample = myCodecContext->sample_aspect_ratio;
    int num = 0;
    int den = 0;
    av_reduce(&num, &den, qint64(myCodecContext->width) * sample.num, qint64(myCodecContext->height) * sample.den,
              1024 * 1024);
    return Rational{num, den};
}

double RkFfmpegBridge::toReal(const Rational& rational)
{
    return double(rational.num) / rational.den;
}

QSize RkFfmpegBridge::effectiveVideoSize()
{
    QMutexLocker lock(&myMutex);
    if (myEffectiveSize.isValid() || !myIsOpen)
        return myEffectiveSize;
    const QSize source = sourceVideoSize();
    const Rational sample = sourceAspectRatio();
    const Rational display = displayAspectRatio();
    if (sample.num <= 1 || sample.den <= 1 || display.num == 0 || toReal(display) == toReal(sample)) {
        myEffectiveSize = source;
    } else {
        // The width at which the frame shows its display aspect ratio.
        myEffectiveSize = QSize(int(std::lround(source.height() * toReal(display))), source.height());
    }
    return myEffectiveSize;
}

QSize RkFfmpegBridge::videoSize()
{
    QMutexLocker lock(&myMutex);
    const QSize size = effectiveVideoSize();
    const int degrees = rotation();
    return degrees == 90 || degrees == 270 ? size.transposed() : size;
}

int RkFfmpegBridge::rotation()
{
    QMutexLocker lock(&myMutex);
    if (myRotation != RotationNotRead || !myIsOpen)
        return myRotation;
    const int32_t* matrix = displayMatrix(videoStream());
    if (!matrix) {
        myRotation = 0;
        return myRotation;
    }
    double theta = -std::round(av_display_rotation_get(matrix));
    theta -= 360.0 * std::floor(theta / 360.0 + 0.0025);
    myRotation = int(theta);
    return myRotation;
}

bool RkFfmpegBridge::shouldApplyRotation()
{
    const int degrees = rotation();
    return degrees % 90 == 0 && degrees != 0;
}

QDate RkFfmpegBridge::parseDate(const QString& text)
{
    static const RkRegularExpression datePattern(QStringLiteral("(\\d\\d\\d\\d-\\d\\d-\\d\\d)"));
    const QRegularExpressionMatch match = datePattern.match(text);
    if (!match.hasMatch())
        return QDate();
    return QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
}

QTime RkFfmpegBridge::parseTime(const QString& text)
{
    static const RkRegularExpression secondsPattern(QStringLiteral("(\\d\\d:\\d\\d:\\d\\d)"));
    static const RkRegularExpression minutesPattern(QStringLiteral("(\\d\\d:\\d\\d)"));
    QRegularExpressionMatch match = secondsPattern.match(text);
    if (match.hasMatch())
        return QTime::fromString(match.captured(1), QStringLiteral("hh:mm:ss"));
    match = minutesPattern.match(text);
    if (match.hasMatch())
        return QTime::fromString(match.captured(1), QStringLiteral("hh:mm"));
    return QTime();
}

QDateTime RkFfmpegBridge::parseDateTime(const QString& text)
{
    const QDate date = parseDate(text);
    if (!date.isValid())
        return QDateTime();
    QDateTime result = date.startOfDay();
    const QTime time = parseTime(text);
    if (time.isValid())
        result.setTime(time);
    return result;
}

QDateTime RkFfmpegBridge::videoTaken()
{
    QMutexLocker lock(&myMutex);
    if (myVideoTaken.isValid() || !myIsOpen)
        return myVideoTaken;
    myVideoTaken = parseDateTime(metadataEntry(myFormatContext, "creation_time"));
    return myVideoTaken;
}

QString RkFfmpegBridge::cameraModel()
{
    QMutexLocker lock(&myMutex);
    if (!myCameraModel.isNull() || !myIsOpen)
        return myCameraModel;
    QString model = metadataEntry(myFormatContext, "com.apple.quicktime.model");
    if (model.isEmpty()) {
        const QString android = metadataEntry(myFormatContext, "com.android.version");
        if (!android.isNull())
            model = QStringLiteral("Android ") + android;
    }
    myCameraModel = model;
    return myCameraModel;
}

QImage RkFfmpegBridge::decodeFrame(long frameIndex)
{
    QMutexLocker lock(&myMutex);
    // A frame that cannot be reached gives no picture rather than the last
    // one under another frame's number.
    if (!seekFrame(frameIndex))
        return QImage();
    return getFrame();
}

bool RkFfmpegBridge::seekFrame(long frameIndex)
{
    if (!myIsOpen)
        return false;
    const qint64 target = qint64(double(frameIndex) * timeScale());
    if (myLastFrameOkay && myPreviousTime < target && target <= myCurrentTime)
        return decodeSeekFrame(long(target));
    int flags = AVSEEK_FLAG_FRAME;
    if (target < myCurrentTime && (!myLastFrameOkay || target <= myPreviousTime))
        flags |= AVSEEK_FLAG_BACKWARD;
    if (avformat_seek_file(myFormatContext, myVideoStreamIndex, 0, target, target, flags) < 0) {
        log(QStringLiteral("failed to seek file"));
        return false;
    }
    avcodec_flush_buffers(myCodecContext);
    myLastFrameOkay = false;
    return decodeSeekFrame(long(target));
}

bool RkFfmpegBridge::decodeSeekFrame(long target)
{
    if (!myIsOpen)
        return false;
    if (target != -1 && myLastFrameOkay && myPreviousTime <= target && target <= myCurrentTime)
        return true;
    bool gotFrame = false;
    bool imageOk = false;
    bool ended = true;
    while (av_read_frame(myFormatContext, myPacket) >= 0) {
        if (myPacket->stream_index != myVideoStreamIndex) {
            av_packet_unref(myPacket);
            continue;
        }
        const bool decoded = decodePacket(target, &gotFrame, &imageOk);
        av_packet_unref(myPacket);
        if (!decoded || gotFrame) {
            ended = false;
            break;
        }
    }
    // At the end of the file the decoder still holds the frames it delayed.
    if (ended && !gotFrame)
        drainDecoder(target, &gotFrame, &imageOk);
    return imageOk;
}

bool RkFfmpegBridge::decodePacket(long target, bool* gotFrame, bool* imageOk)
{
    if (avcodec_send_packet(myCodecContext, myPacket) < 0) {
        log(QStringLiteral("send packet failed"));
        return false;
    }
    return receiveFrames(target, myPacket->dts, gotFrame, imageOk);
}

bool RkFfmpegBridge::drainDecoder(long target, bool* gotFrame, bool* imageOk)
{
    if (avcodec_send_packet(myCodecContext, nullptr) < 0)
        return false;
    const bool result = receiveFrames(target, AV_NOPTS_VALUE, gotFrame, imageOk);
    // A drained decoder takes no packets until it is flushed.
    avcodec_flush_buffers(myCodecContext);
    return result;
}

bool RkFfmpegBridge::receiveFrames(long target, long packetTime, bool* gotFrame, bool* imageOk)
{
    for (;;) {
        const int result = avcodec_receive_frame(myCodecContext, myFrame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            log(QStringLiteral("error during decoding"));
            return false;
        }
        // The frame's own time: a decoder that reorders or delays frames hands
        // out an earlier frame than the packet just sent.
        qint64 time = myFrame->best_effort_timestamp;
        if (time == AV_NOPTS_VALUE)
            time = packetTime;
        if (myLastFrameOkay) {
            myPreviousTime = myCurrentTime;
            myCurrentTime = time;
        } else {
            myLastFrameOkay = true;
            myPreviousTime = time;
            myCurrentTime = time;
        }
        if (target == -1 || time >= target) {
            *imageOk = decodeCurrentImage();
            *gotFrame = true;
            av_frame_unref(myFrame);
            return true;
        }
        av_frame_unref(myFrame);
    }
}

bool RkFfmpegBridge::decodeCurrentImage()
{
    const int width = myFrame->width;
    const int height = myFrame->height;
    if (!myFrameRGB || myFrameRGB->width != width || myFrameRGB->height != height) {
        av_frame_free(&myFrameRGB);
        myFrameRGB = av_frame_alloc();
        if (!myFrameRGB)
            return false;
        myFrameRGB->format = AV_PIX_FMT_RGB24;
        myFrameRGB->width = width;
        myFrameRGB->height = height;
        if (av_frame_get_buffer(myFrameRGB, 0) < 0) {
            av_frame_free(&myFrameRGB);
            return false;
        }
    }
    mySwsContext = sws_getCachedContext(mySwsContext, width, height, AVPixelFormat(myFrame->format), width, height,
                                        AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!mySwsContext)
        return false;
    sws_scale(mySwsContext, myFrame->data, myFrame->linesize, 0, height, myFrameRGB->data, myFrameRGB->linesize);
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return false;
    for (int row = 0; row < height; ++row)
        memcpy(image.scanLine(row), myFrameRGB->data[0] + qint64(row) * myFrameRGB->linesize[0], size_t(width) * 3);
    myCurrentImage = image;
    myLastFrameOkay = true;
    return true;
}

QImage RkFfmpegBridge::getFrame()
{
    QImage image = myCurrentImage;
    if (image.isNull())
        return image;
    const QSize effective = effectiveVideoSize();
    if (effective != sourceVideoSize())
        image = image.scaled(effective, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (shouldApplyRotation())
        image = image.transformed(QTransform().rotate(rotation()), Qt::SmoothTransformation);
    return image;
}

void RkFfmpegBridge::dump()
{
    QMutexLocker lock(&myMutex);
    qDebug() << "RkFfmpegBridge::dump";
    qDebug() << "  file:" << myFileName;
    qDebug() << "  isOpen:" << (myIsOpen ? "true" : "false");
    if (myIsOpen) {
        const Rational sample = sourceAspectRatio();
        const Rational display = displayAspectRatio();
        qDebug() << "  camera model:" << cameraModel();
        qDebug() << "  frames per second:" << framesPerSecond().fps();
        qDebug() << "  time scale:" << timeScale();
        qDebug() << "  used codec:" << usedCodec();
        qDebug() << "  video length milliseconds:" << videoLengthMs();
        qDebug() << "  video size:" << videoSize();
        qDebug() << "  source video size:" << sourceVideoSize();
        qDebug() << "  effective video size:" << effectiveVideoSize();
        qDebug() << "  source aspect ratio:" << sample.num << "/" << sample.den;
        qDebug() << "  display aspect ratio:" << display.num << "/" << display.den;
        qDebug() << "  video taken:" << videoTaken().toString();
        qDebug() << "  rotation:" << rotation();
        qDebug() << "  should apply rotation:" << (shouldApplyRotation() ? "true" : "false");
    }
    qDebug() << "";
}
