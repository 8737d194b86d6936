#include "RkImageTester.h"

namespace {

bool anyTransparentPixel(const QImage& image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(row[x]) != 255)
                return true;
    }
    return false;
}

} // namespace

bool RkImageTester::imageContainsAlphaInformation(const QImage& image) const
{
    if (!image.hasAlphaChannel())
        return false;
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return anyTransparentPixel(image);
    default:
        // Indexed, 16-bit and 64-bit formats would be misread as 32-bit words
        // (and read past short rows): look at them in 32-bit form.
        return anyTransparentPixel(image.convertToFormat(QImage::Format_ARGB32));
    }
}
