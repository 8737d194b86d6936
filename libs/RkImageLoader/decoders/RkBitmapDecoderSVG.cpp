#include "RkBitmapDecoderSVG.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

QMutex RkBitmapDecoderSVG::myMutex;

RkMediaFormatList RkBitmapDecoderSVG::readableImageFileFormats() const
{
    return RkMediaFormatList{RkMediaFormat(MEDIA_FORMAT_SVG)};
}

RkMediaFormatList RkBitmapDecoderSVG::writableImageFileFormats() const
{
    return RkMediaFormatList{RkMediaFormat(MEDIA_FORMAT_SVG)};
}

QImage RkBitmapDecoderSVG::decode(const QByteArray& data, const QByteArray&, const QSize& requested,
                                  const RkMediaDescriptor&) const
{
    QMutexLocker lock(&myMutex);
    QSvgRenderer renderer(data);
    if (!renderer.isValid())
        return QImage();
    QImage image(calculateRealTargetSize(requested, renderer.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

RkDrawable RkBitmapDecoderSVG::decodeDrawable(const QByteArray& data, const QByteArray&, const QSize& requested,
                                              const RkMediaDescriptor&) const
{
    RkDrawable drawable(data);
    if (requested.width() >= 0 && requested.height() >= 0)
        drawable = drawable.scaled(requested);
    return drawable;
}

QSize RkBitmapDecoderSVG::size(const QByteArray& data, const QByteArray&) const
{
    QMutexLocker lock(&myMutex);
    QSvgRenderer renderer(data);
    return renderer.defaultSize();
}

QSize RkBitmapDecoderSVG::size(const QFileInfo& file, const QByteArray&) const
{
    QMutexLocker lock(&myMutex);
    QSvgRenderer renderer(file.absoluteFilePath());
    return renderer.defaultSize();
}

QSize RkBitmapDecoderSVG::size(QIODevice* device, const QByteArray& formatName) const
{
    if (!device || !device->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("could not open theIODevice ") + (device ? device->errorString() : QString());
        return QSize(-1, -1);
    }
    const QByteArray data = device->readAll();
    device->close();
    return size(data, formatName);
}

bool RkBitmapDecoderSVG::save(QIODevice* device, const RkMediaFormat& format, const RkDrawable& drawable) const
{
    if (!device || (format.fileFormatEnum() & MEDIA_FORMAT_SVG) == 0)
        return false;
    device->write(drawable.svg());
    return true;
}

bool RkBitmapDecoderSVG::save(const QFileInfo& file, const RkDrawable& drawable) const
{
    const QByteArray svg = drawable.svg();
    QFile output(file.absoluteFilePath());
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = output.write(svg) == svg.size();
    output.close();
    return written;
}

bool RkBitmapDecoderSVG::save(QIODevice* device, const RkMediaFormat&, const QImage& image) const
{
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(image.size());
    generator.setViewBox(QRect(0, 0, image.width(), image.height()));
    generator.setTitle(QStringLiteral("converted QImage of RkBitmapDecoderSVG"));
    QPainter painter;
    if (painter.begin(&generator)) {
        painter.drawImage(QRectF(0, 0, image.width(), image.height()), image);
        painter.end();
    }
    return true;
}
