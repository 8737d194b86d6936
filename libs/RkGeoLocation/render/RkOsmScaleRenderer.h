#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "RkDistance.h"
#include "RkGeoLocationExport.h"

// A distance scale in the lower left corner of a map image.
class RKGEOLOCATION_EXPORT RkOsmScaleRenderer
{
public:
    // kilometre: how long one kilometre of ground is on the image.
    RkOsmScaleRenderer(const RkDistance& kilometre, const QSize& imageSize)
        : myKilometre(kilometre), myImageSize(imageSize)
    {
    }
    virtual ~RkOsmScaleRenderer() = default;

    double maximumPaintFactor() const;
    double shownKilometers() const;
    double strokeLength(double factor) const;
    QRectF strokeRect(const QRectF& rect, double factor) const;
    QFont textFont(double factor) const;
    QString scaleText() const;
    QSizeF textSize(double factor) const;
    QRectF textRect(const QRect& rect, double factor) const;
    void renderScale(QImage* image, double factor) const;

private:
    double kilometreUnits() const;

    RkDistance myKilometre;
    QSize myImageSize;
};
