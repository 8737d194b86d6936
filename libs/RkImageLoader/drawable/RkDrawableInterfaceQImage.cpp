#include "RkDrawableInterfaceQImage.h"

#include <QBuffer>
#include <QDebug>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <limits>

#include "RkImageTester.h"

namespace {

inline int roundClamp(double value)
{
    const double rounded = std::round(value);
    return rounded < 0.0 ? 0 : (rounded > 255.0 ? 255 : static_cast<int>(rounded));
}

// Catmull-Rom through the samples at -1, 0, +1, +2: equals the sample at 0 for
// f = 0 and keeps a constant signal constant.
inline double cubic(double pm1, double p0, double p1, double p2, double f)
{
    return p0 + 0.5 * f * (p1 - pm1 + f * (2.0 * pm1 - 5.0 * p0 + 4.0 * p1 - p2 + f * (3.0 * (p0 - p1) + p2 - pm1)));
}

inline int channel(QRgb pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xff);
}

} // namespace

RkDrawableInterface* RkDrawableInterfaceQImage::clone() const
{
    return new RkDrawableInterfaceQImage(myImage);
}

RkDrawableInterface* RkDrawableInterfaceQImage::scaled(const QSize& size) const
{
    if (size.width() < 0 || size.height() < 0)
        return clone();
    if (myImage.isNull())
        return new RkDrawableInterfaceQImage(QImage());
    return new RkDrawableInterfaceQImage(myImage.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage RkDrawableInterfaceQImage::imageScaledToHeight(int height) const
{
    if (myImage.isNull())
        return myImage;
    return myImage.scaledToHeight(height, Qt::SmoothTransformation);
}

QByteArray RkDrawableInterfaceQImage::svg() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(myImage.size());
    generator.setViewBox(QRect(QPoint(0, 0), myImage.size()));
    generator.setTitle(QStringLiteral("converted QImage of RkDrawableInterfaceQImage"));
    QPainter painter;
    if (painter.begin(&generator)) {
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(myImage.size())), myImage);
        painter.end();
    }
    return buffer.data();
}

bool RkDrawableInterfaceQImage::draw(QPainter* painter, const QRectF& source, const QRectF& target,
                                     const RkScalingOption& option) const
{
    if (myImage.isNull() || !painter)
        return false;
    QImage part = myImage.copy(source.toRect());
    if (!part.isNull())
        part = scaleImage(part, QSize(qRound(target.width()), qRound(target.height())), option);
    if (part.format() == QImage::Format_ARGB32)
        part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (part.isNull()) {
        qWarning() << " out of memory on any operation";
        return false;
    }
    painter->save();
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, true);
    painter->drawImage(target, part, QRectF(part.rect()));
    painter->restore();
    return true;
}

bool RkDrawableInterfaceQImage::hasAlpha() const
{
    return RkImageTester().imageContainsAlphaInformation(myImage);
}

int RkDrawableInterfaceQImage::numBytes() const
{
    return static_cast<int>(qMin<qsizetype>(myImage.sizeInBytes(), std::numeric_limits<int>::max()));
}

void RkDrawableInterfaceQImage::optimizeForDrawing()
{
    if (myImage.format() != QImage::Format_ARGB32_Premultiplied)
        myImage = myImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage RkDrawableInterfaceQImage::scaleImage(const QImage& image, const QSize& size, const RkScalingOption& option)
{
    switch (option.value()) {
    case SCALING_SMOOTH:
        return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    case SCALING_FAST:
        return image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    case SCALING_BILINEAR:
        return scaleBilinearly(image.convertToFormat(QImage::Format_ARGB32), size);
    case SCALING_BICUBIC:
        return scaleBicubicly(image, size);
    default:
        return QImage();
    }
}

QImage RkDrawableInterfaceQImage::scaleBilinearly(const QImage& input, const QSize& size)
{
    if (input.isNull() || size.isEmpty())
        return QImage();
    // Pixels are read as 32-bit words: any other layout is converted first.
    const QImage image = input.depth() == 32 ? input : input.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, image.format());
    if (result.isNull())
        return result;
    const int width = image.width();
    const int height = image.height();
    const double ky = static_cast<double>(height) / size.height();
    const double kx = static_cast<double>(width) / size.width();
    for (int i = 0; i < size.height(); ++i) {
        const double y = i * ky;
        const int y0 = qMin(static_cast<int>(std::floor(y)), height - 1);
        const int y1 = qMin(y0 + 1, height - 1);
        const double fy = y - y0;
        const QRgb* row0 = reinterpret_cast<const QRgb*>(image.constScanLine(y0));
        const QRgb* row1 = reinterpret_cast<const QRgb*>(image.constScanLine(y1));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(i));
        for (int j = 0; j < size.width(); ++j) {
            const double x = j * kx;
            const int x0 = qMin(static_cast<int>(std::floor(x)), width - 1);
            const int x1 = qMin(x0 + 1, width - 1);
            const double fx = x - x0;
            const double w00 = (1 - fx) * (1 - fy);
            const double w10 = fx * (1 - fy);
            const double w01 = (1 - fx) * fy;
            const double w11 = fx * fy;
            quint32 pixel = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                const double v = channel(row0[x0], shift) * w00 + channel(row0[x1], shift) * w10
                                 + channel(row1[x0], shift) * w01 + channel(row1[x1], shift) * w11;
                pixel |= static_cast<quint32>(roundClamp(v)) << shift;
            }
            out[j] = pixel;
        }
    }
    return result;
}

QImage RkDrawableInterfaceQImage::scaleBicubicly(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, QImage::Format_ARGB32);
    if (result.isNull() || source.isNull())
        return QImage();
    const int width = source.width();
    const int height = source.height();
    const double ky = static_cast<double>(height) / size.height();
    const double kx = static_cast<double>(width) / size.width();
    for (int i = 0; i < size.height(); ++i) {
        const double y = i * ky;
        const int iy = static_cast<int>(y);
        const double fy = y - iy;
        const QRgb* rows[4];
        for (int r = 0; r < 4; ++r)
            rows[r] = reinterpret_cast<const QRgb*>(source.constScanLine(qBound(0, iy - 1 + r, height - 1)));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(i));
        for (int j = 0; j < size.width(); ++j) {
            const double x = j * kx;
            int ix = static_cast<int>(x);
            const double fx = x - ix;
            ix = qMax(1, qMin(ix, width - 3));
            int columns[4];
            for (int c = 0; c < 4; ++c)
                columns[c] = qBound(0, ix - 1 + c, width - 1);
            quint32 pixel = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                double rowValues[4];
                for (int r = 0; r < 4; ++r)
                    rowValues[r] = cubic(channel(rows[r][columns[0]], shift), channel(rows[r][columns[1]], shift),
                                         channel(rows[r][columns[2]], shift), channel(rows[r][columns[3]], shift), fx);
                const double v = cubic(rowValues[0], rowValues[1], rowValues[2], rowValues[3], fy);
                pixel |= static_cast<quint32>(roundClamp(v)) << shift;
            }
            out[j] = pixel;
        }
    }
    return result;
}
