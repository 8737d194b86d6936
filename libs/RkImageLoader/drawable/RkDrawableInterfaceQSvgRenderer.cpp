#include "RkDrawableInterfaceQSvgRenderer.h"

#include <QPainter>

RkDrawableInterfaceQSvgRenderer::RkDrawableInterfaceQSvgRenderer(const QByteArray& svg)
    : mySvg(svg), myRenderer(std::make_unique<QSvgRenderer>(svg))
{
    const QRectF viewBox = myRenderer->viewBoxF();
    myRect = QRectF(0, 0, viewBox.width(), viewBox.height());
}

RkDrawableInterfaceQSvgRenderer::RkDrawableInterfaceQSvgRenderer(const QByteArray& svg, const QRectF& rect)
    : mySvg(svg), myRenderer(std::make_unique<QSvgRenderer>(svg)), myRect(rect)
{
}

RkDrawableInterface* RkDrawableInterfaceQSvgRenderer::clone() const
{
    return new RkDrawableInterfaceQSvgRenderer(mySvg, myRect);
}

RkDrawableInterface* RkDrawableInterfaceQSvgRenderer::scaled(const QSize& size) const
{
    const QSizeF own = myRect.size();
    const QSizeF fitted = own.scaled(QSizeF(size), Qt::KeepAspectRatio);
    const double x = own.width() != 0.0 ? myRect.x() * fitted.width() / own.width() : 0.0;
    const double y = own.height() != 0.0 ? myRect.y() * fitted.height() / own.height() : 0.0;
    return new RkDrawableInterfaceQSvgRenderer(mySvg, QRectF(x, y, fitted.width(), fitted.height()));
}

bool RkDrawableInterfaceQSvgRenderer::isNull() const
{
    return !myRenderer->isValid();
}

bool RkDrawableInterfaceQSvgRenderer::draw(QPainter* painter, const QRectF& source, const QRectF& target,
                                           const RkScalingOption&) const
{
    if (!painter || !myRenderer->isValid())
        return false;
    const QRectF view = myRenderer->viewBoxF();
    if (myRect.width() == 0.0 || myRect.height() == 0.0 || source.width() == 0.0 || source.height() == 0.0)
        return false;
    const double kx = view.width() / myRect.width();
    const double ky = view.height() / myRect.height();
    const double sw = source.width() * kx;
    const double sh = source.height() * ky;
    const double px = view.x() + source.x() * kx;
    const double py = view.y() + source.y() * ky;
    if (sw == 0.0 || sh == 0.0)
        return false;
    const double fx = target.width() / sw;
    const double fy = target.height() / sh;
    const double left = qMin(view.x(), px);
    const double top = qMin(view.y(), py);
    const double right = qMax(px + sw, view.x() + view.width());
    const double bottom = qMax(py + sh, view.y() + view.height());
    const QRectF bounds(target.x() - (px - left) * fx, target.y() - (py - top) * fy, (right - left) * fx,
                        (bottom - top) * fy);
    painter->save();
    painter->setClipRect(target, Qt::ReplaceClip);
    {
        QMutexLocker lock(&myRenderMutex);
        myRenderer->render(painter, bounds);
    }
    painter->restore();
    return true;
}

QImage RkDrawableInterfaceQSvgRenderer::renderInto(const QSize& size, const QRectF& source) const
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(&painter, source, QRectF(QPointF(0, 0), QSizeF(size)), RkScalingOption(SCALING_SMOOTH));
    painter.end();
    return image;
}

QImage RkDrawableInterfaceQSvgRenderer::render(const QRectF& rect) const
{
    return renderInto(QSize(qRound(rect.width()), qRound(rect.height())), rect);
}

QImage RkDrawableInterfaceQSvgRenderer::image() const
{
    if (isNull())
        return QImage();
    return render(myRect);
}

QImage RkDrawableInterfaceQSvgRenderer::imageScaledToHeight(int height) const
{
    if (isNull() || myRect.height() == 0.0)
        return QImage();
    const double width = myRect.width() * height / myRect.height();
    return renderInto(QSize(qRound(width), height), myRect);
}
