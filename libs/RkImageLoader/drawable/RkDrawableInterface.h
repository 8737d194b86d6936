#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "RkImageLoaderExport.h"
#include "RkScalingOption.h"

class QPainter;

// One representation of a drawable's picture: bitmap or vector drawing.
class RKIMAGELOADER_EXPORT RkDrawableInterface
{
public:
    virtual ~RkDrawableInterface() = default;

    virtual RkDrawableInterface* clone() const = 0;
    virtual RkDrawableInterface* scaled(const QSize& size) const = 0;
    virtual QImage imageScaledToHeight(int height) const = 0;
    virtual QImage image() const = 0;
    virtual QByteArray svg() const = 0;
    // Draws the source rectangle (own coordinates) into the painter's target.
    virtual bool draw(QPainter* painter, const QRectF& source, const QRectF& target,
                      const RkScalingOption& option) const = 0;
    virtual bool draw(QPainter* painter, const QRectF& target, const RkScalingOption& option) const;
    virtual QRectF rectF() const = 0;
    virtual bool isNull() const = 0;
    virtual bool isVector() const { return false; }
    virtual bool hasAlphaChannel() const = 0;
    virtual bool hasAlpha() const = 0;
    virtual int numBytes() const = 0;
    virtual void optimizeForDrawing() = 0;

protected:
    RkDrawableInterface() = default;
    RkDrawableInterface(const RkDrawableInterface&) = default;
    RkDrawableInterface& operator=(const RkDrawableInterface&) = default;
};
