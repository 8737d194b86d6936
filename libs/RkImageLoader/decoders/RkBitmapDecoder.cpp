#include "RkBitmapDecoder.h"

#include <QDebug>
#include <QFile>
#include <atomic>

namespace {
// 1 GiB: far beyond any real photo, well below what would exhaust memory.
std::atomic<qint64> theMaximumStillImageFileSize{qint64(1) << 30};
} // namespace

RkDrawable RkBitmapDecoder::decodeDrawable(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                                           const RkMediaDescriptor& descriptor) const
{
    return RkDrawable(decode(data, formatName, requested, descriptor));
}

bool RkBitmapDecoder::save(const QFileInfo& file, const QImage& image) const
{
    return save(file, RkDrawable(image));
}

QSize RkBitmapDecoder::calculateRealTargetSize(const QSize& target, const QSize& source)
{
    QSize result = source == target ? source : source.scaled(target, Qt::KeepAspectRatio);
    if (result.width() == 0)
        result.setWidth(1);
    if (result.height() == 0)
        result.setHeight(1);
    return result;
}

bool RkBitmapDecoder::startsWithJpegSignature(const QByteArray& data)
{
    return data.size() > 2 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8
           && static_cast<unsigned char>(data[2]) == 0xFF;
}

bool RkBitmapDecoder::startsWithJpegSignature(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return false;
    return startsWithJpegSignature(input.read(3));
}

qint64 RkBitmapDecoder::maximumStillImageFileSize()
{
    return theMaximumStillImageFileSize.load(std::memory_order_relaxed);
}

void RkBitmapDecoder::setMaximumStillImageFileSize(qint64 bytes)
{
    theMaximumStillImageFileSize.store(bytes, std::memory_order_relaxed);
}

QByteArray RkBitmapDecoder::readBinaryFile(const QFileInfo& file) const
{
    const QString path = file.absoluteFilePath();
    QFile input(path);
    if (input.size() > maximumStillImageFileSize()) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + path + QLatin1Char(' ')
                                    + QStringLiteral("file too large (%1 bytes)").arg(input.size());
        return QByteArray();
    }
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + path + QLatin1Char(' ') + input.errorString();
        return QByteArray();
    }
    return input.readAll();
}
