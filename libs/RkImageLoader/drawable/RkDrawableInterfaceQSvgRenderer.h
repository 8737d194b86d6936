#pragma once

#include <QMutex>
#include <QSvgRenderer>
#include <memory>

#include "RkDrawableInterface.h"

// A vector drawing: the SVG bytes, their renderer and the logical rectangle in
// which the drawing lives; scaling changes only that rectangle.
class RKIMAGELOADER_EXPORT RkDrawableInterfaceQSvgRenderer : public RkDrawableInterface
{
public:
    explicit RkDrawableInterfaceQSvgRenderer(const QByteArray& svg);

    RkDrawableInterface* clone() const override;
    RkDrawableInterface* scaled(const QSize& size) const override;
    QImage imageScaledToHeight(int height) const override;
    QImage image() const override;
    QByteArray svg() const override { return mySvg; }
    using RkDrawableInterface::draw;
    bool draw(QPainter* painter, const QRectF& source, const QRectF& target,
              const RkScalingOption& option) const override;
    QRectF rectF() const override { return myRect; }
    bool isNull() const override;
    bool isVector() const override { return true; }
    bool hasAlphaChannel() const override { return true; }
    bool hasAlpha() const override { return true; }
    int numBytes() const override { return static_cast<int>(mySvg.size()); }
    void optimizeForDrawing() override {}

private:
    RkDrawableInterfaceQSvgRenderer(const QByteArray& svg, const QRectF& rect);
    QImage render(const QRectF& rect) const;
    QImage renderInto(const QSize& size, const QRectF& source) const;

    QByteArray mySvg;
    std::unique_ptr<QSvgRenderer> myRenderer;
    QRectF myRect;
    // Drawables sharing this body may be drawn from several threads; the
    // renderer keeps state while it draws.
    mutable QMutex myRenderMutex;
};
