#include "RkRgb2YCbCrConverter.h"

RkRgb2YCbCrConverter::~RkRgb2YCbCrConverter() = default;

QImage RkRgb2YCbCrConverter::createTargetImage(const QImage& image) const
{
    return QImage(image.size(), QImage::Format_ARGB32);
}

QRgb RkRgb2YCbCrConverter::convertPixel(QRgb pixel) const
{
    const double r = qRed(pixel);
    const double g = qGreen(pixel);
    const double b = qBlue(pixel);
    const double y = 0.587 * g + 0.299 * r + 0.114 * b;
    const double cb = 0.564 * (b - y) + 128;
    const double cr = 0.713 * (r - y) + 128;
    return qRgb(int(y) & 0xff, int(cb) & 0xff, int(cr) & 0xff);
}

QImage RkRgb2YCbCrConverter::convertImage(const QImage& image) const
{
    // Rows are read as 32-bit pixels; a narrower source is widened first, so
    // that no row is read beyond its end.
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage target = createTargetImage(source);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = convertPixel(in[x]);
    }
    return target;
}
