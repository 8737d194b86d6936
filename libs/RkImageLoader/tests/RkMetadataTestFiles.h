#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <exiv2/exiv2.hpp>

// Photo files that the metadata tests write and then inspect with Exiv2
// itself, independently of the wrapper under test.
namespace RkMetadataTestFiles {

inline QByteArray jpegBytes(int width = 64, int height = 48, QColor color = QColor(200, 120, 40))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline std::unique_ptr<Exiv2::Image> open(const QString& path)
{
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(path.toStdString()).release());
    image->readMetadata();
    return image;
}

// Writes the given items into a JPEG through Exiv2 alone.
template <class Fill>
inline QString jpegWith(const QString& path, Fill fill, int width = 64, int height = 48)
{
    writeFile(path, jpegBytes(width, height));
    auto image = open(path);
    fill(*image);
    image->writeMetadata();
    return path;
}

inline QString exifText(const QString& path, const char* key)
{
    auto image = open(path);
    const auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? QString() : QString::fromStdString(it->toString());
}

inline QString xmpText(const QString& path, const char* key)
{
    auto image = open(path);
    const auto it = image->xmpData().findKey(Exiv2::XmpKey(key));
    return it == image->xmpData().end() ? QString() : QString::fromStdString(it->toString());
}

inline QString iptcText(const QString& path, const char* key)
{
    auto image = open(path);
    const auto it = image->iptcData().findKey(Exiv2::IptcKey(key));
    return it == image->iptcData().end() ? QString() : QString::fromStdString(it->toString());
}

} // namespace RkMetadataTestFiles
