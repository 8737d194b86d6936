#include "RkBitmapDecoderQt.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace {

QList<QByteArray> without(QList<QByteArray> names, std::initializer_list<const char*> excluded)
{
    for (const char* name : excluded)
        names.removeAll(QByteArray(name));
    return names;
}

// A declared size whose pixels would not fit the reader's allocation limit is
// refused before any pixel is read: a small crafted file must not make the
// process allocate gigabytes.
bool fitsAllocationLimit(const QSize& size)
{
    const int limitMiB = QImageReader::allocationLimit();
    if (limitMiB <= 0)
        return true;
    const qint64 bytes = qint64(size.width()) * qint64(size.height()) * 4;
    return bytes <= qint64(limitMiB) * 1024 * 1024;
}

} // namespace

RkMediaFormatList RkBitmapDecoderQt::readableImageFileFormats() const
{
    return RkMediaFormatList(without(QImageReader::supportedImageFormats(),
                                     {"pbm", "ppm", "svg", "svgz", "wbmp", "dds", "icns", "tga", "cur"}));
}

RkMediaFormatList RkBitmapDecoderQt::writableImageFileFormats() const
{
    return RkMediaFormatList(without(QImageWriter::supportedImageFormats(),
                                     {"pbm", "ppm", "svg", "svgz", "wbmp", "jp2", "webp", "pgm", "xpm", "xbm", "dds",
                                      "icns", "tga", "cur"}));
}

QSize RkBitmapDecoderQt::heicAwareSize(QImageReader& reader) const
{
    QSize result(-1, -1);
    if (reader.supportsOption(QImageIOHandler::Size))
        result = reader.size();
    if (!reader.supportsOption(QImageIOHandler::Size) || result.width() < 0 || result.height() < 0) {
        const QImage image = reader.read();
        result = image.isNull() ? QSize(-1, -1) : image.size();
    }
    if (reader.format() == "heic" && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        result.transpose();
    return result;
}

QImage RkBitmapDecoderQt::decode(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                                 const RkMediaDescriptor&) const
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName);
    QSize sourceSize = heicAwareSize(reader);
    if (!RkDrawable::isAcceptableSize(sourceSize))
        return QImage();
    // The size probe may have read the whole image: start again from the top.
    buffer.seek(0);
    reader.setDevice(&buffer);
    reader.setFormat(formatName);

    const QByteArray lower = formatName.toLower();
    if (lower.startsWith("tif")) {
        QBuffer second;
        second.setData(data);
        second.open(QIODevice::ReadOnly);
        QImageReader whole(&second, formatName);
        const QImage image = whole.read();
        if (whole.error() == QImageReader::UnknownError && !image.isNull())
            sourceSize = image.size();
    } else if (lower.startsWith("hei")) {
        reader.setAutoTransform(true);
    }

    bool scaledRead = false;
    if (sourceSize.isValid() && requested.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(calculateRealTargetSize(requested, sourceSize));
        scaledRead = true;
    }
    if (!scaledRead && !fitsAllocationLimit(sourceSize)) {
        qWarning().noquote() << QStringLiteral("Bild Laden gescheitert ( Fehler im ImageReader): ")
                                    + QStringLiteral("image of %1 x %2 pixels exceeds the allocation limit")
                                          .arg(sourceSize.width())
                                          .arg(sourceSize.height());
        return QImage();
    }

    QImage image;
    if (!reader.read(&image)) {
        qWarning().noquote() << QStringLiteral("Bild Laden gescheitert ( Fehler im ImageReader): ") + reader.errorString();
        return QImage();
    }
    if (image.isNull()) {
        qWarning().noquote() << QStringLiteral("Bild Laden gescheitert ( Bild leer): ") + reader.errorString();
        return image;
    }
    if (scaledRead && (image.width() == requested.width() || image.height() == requested.height()))
        return image;
    if (!requested.isValid())
        return image;
    return image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize RkBitmapDecoderQt::size(QIODevice* device, const QByteArray& formatName) const
{
    if (!device || !device->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("could not open theIODevice ") + (device ? device->errorString() : QString());
        return QSize(-1, -1);
    }
    QImageReader reader(device, formatName);
    const QSize result = heicAwareSize(reader);
    device->close();
    return result;
}

QSize RkBitmapDecoderQt::size(const QByteArray& data, const QByteArray& formatName) const
{
    QBuffer buffer;
    buffer.setData(data);
    return size(&buffer, formatName);
}

QSize RkBitmapDecoderQt::size(const QFileInfo& file, const QByteArray& formatName) const
{
    QFile input(file.absoluteFilePath());
    return size(&input, formatName);
}

bool RkBitmapDecoderQt::save(QIODevice* device, const RkMediaFormat& format, const QImage& image) const
{
    bool writable = false;
    for (const RkMediaFormat& candidate : writableImageFileFormats())
        if (candidate.fileFormatEnum() == format.fileFormatEnum())
            writable = true;
    if (!writable)
        return false;
    const QStringList extensions = format.fileExtensions();
    QImageWriter writer(device, extensions.isEmpty() ? QByteArray() : extensions.first().toLatin1());
    switch (format.preferredEncoderOptionEnum()) {
    case ENCODER_OPTION_COMPRESSION:
        writer.setCompression(format.preferredEncoderCompression());
        break;
    case ENCODER_OPTION_QUALITY:
        writer.setQuality(format.preferredEncoderQuality());
        break;
    default:
        break;
    }
    return writer.write(image);
}

bool RkBitmapDecoderQt::save(QIODevice* device, const RkMediaFormat& format, const RkDrawable& drawable) const
{
    return save(device, format, drawable.image());
}

bool RkBitmapDecoderQt::save(const QFileInfo& file, const RkDrawable& drawable) const
{
    QFile output(file.absoluteFilePath());
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = save(&output, RkMediaFormat(file), drawable);
    output.close();
    if (!written)
        return false;
    QFileInfo written_file(file.absoluteFilePath());
    written_file.refresh();
    if (!written_file.exists() || written_file.size() == 0) {
        qWarning().noquote() << QStringLiteral("failed to save %1").arg(file.absoluteFilePath());
        return false;
    }
    return true;
}
