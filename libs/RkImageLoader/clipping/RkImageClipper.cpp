#include "RkImageClipper.h"

#include <QPainter>
#include <cmath>

#include "RkImageLoaderConfig.h"
#include "RkMediaLoader.h"

QSize RkImageClipper::safeValidSize(const QSizeF& size) const
{
    const int width = static_cast<int>(std::round(size.width()));
    const int height = static_cast<int>(std::round(size.height()));
    return QSize(width <= 0 ? 1 : width, height <= 0 ? 1 : height);
}

double RkImageClipper::ratioWidthByHeight(const QSizeF& size) const
{
    if (size.width() >= 0.0 && size.height() > 0.0)
        return size.width() / size.height();
    return 1.0;
}

QSizeF RkImageClipper::calcResultImageSize(const QSizeF& target, int dpi, const QSizeF& source, bool sourceIsBitmap,
                                           bool upscale) const
{
    const double f = dpi / 254.0;
    QSizeF result = target * f;
    const double hundredMm = 1000.0 * f;
    if (source.width() > hundredMm && source.height() > hundredMm
        && (target.width() < 1000.0 || target.height() < 1000.0)) {
        const double r = ratioWidthByHeight(result);
        if (r > 1.0)
            result = QSizeF(r * hundredMm, hundredMm);
        else
            result = QSizeF(hundredMm, 1000.0 / r * f);
    }
    if (!upscale && sourceIsBitmap && (result.width() > source.width() || result.height() > source.height()))
        result = source;
    if (result.width() < 1.0 || result.height() < 1.0)
        result = source;
    const double m = RkImageLoaderConfig::instance()->scalingMinFactor();
    if (source.height() * m > result.height())
        result = source * m;
    if (result.width() > MAX_SIDE || result.height() > MAX_SIDE)
        result = result.scaled(QSizeF(MAX_SIDE, MAX_SIDE), Qt::KeepAspectRatio);
    return result;
}

QImage RkImageClipper::clipForProduction(const RkDrawable& drawable, const QSizeF& imageSize, const QRectF& clip,
                                         const QSizeF& target, int dpi, bool upscale) const
{
    QRectF region = clip.intersected(QRectF(QPointF(0, 0), imageSize));
    const QSize sourceSize = safeValidSize(region.size());
    region.setSize(QSizeF(sourceSize));
    const QSizeF resultSize = calcResultImageSize(target, dpi, QSizeF(sourceSize), drawable.isBitmap(), upscale);
    const QSize pixels(static_cast<int>(std::round(resultSize.width())), static_cast<int>(std::round(resultSize.height())));
    QImage image(pixels, drawable.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, true);
    const bool drawn = drawable.draw(&painter, region, QRectF(QPointF(0, 0), QSizeF(pixels)),
                                     RkImageLoaderConfig::instance()->scalingOption());
    painter.end();
    return drawn ? image : QImage();
}

QImage RkImageClipper::clipForProduction(const RkMediaDescriptor& descriptor, const QRectF& clip, const QSizeF& target,
                                         int dpi, bool upscale) const
{
    RkMediaLoader* loader = RkMediaLoader::instance();
    const QSize size = safeValidSize(QSizeF(loader->size(descriptor)));
    const RkDrawable drawable = loader->drawable(descriptor, size, IMAGE_OPTION_DEFAULT);
    return clipForProduction(drawable, QSizeF(size), clip, target, dpi, upscale);
}
