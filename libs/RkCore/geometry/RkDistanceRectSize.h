#pragma once

#include <QSize>

#include "RkCoreExport.h"
#include "RkDistance.h"

// A width and a height as lengths.
class RKCORE_EXPORT RkDistanceRectSize
{
public:
    // Both members zero.
    RkDistanceRectSize() = default;
    RkDistanceRectSize(const RkDistance& width, const RkDistance& height);
    virtual ~RkDistanceRectSize() = default;
    RkDistanceRectSize(const RkDistanceRectSize&) = default;
    RkDistanceRectSize& operator=(const RkDistanceRectSize&) = default;

    // Width and height of the integer size taken as internal units.
    static RkDistanceRectSize fromPixelSize(const QSize& size);

    const RkDistance& width() const { return myWidth; }
    const RkDistance& height() const { return myHeight; }
    void setWidth(const RkDistance& width) { myWidth = width; }
    void setHeight(const RkDistance& height) { myHeight = height; }

    // Landscape: the height below the width; a square is not.
    bool isRatioNormalized() const;
    RkDistanceRectSize ratioNormalized() const;
    RkDistance largest() const;
    RkDistance smallest() const;
    bool isValid() const;
    // Each member truncated toward zero to whole internal units.
    QSize sizeInPixel() const;
    void tilt();

    // Fitted into bounds keeping the aspect ratio, but at least as high as
    // minimum (both taken in landscape form).
    RkDistanceRectSize scaledInto(const RkDistanceRectSize& bounds, const RkDistanceRectSize& minimum) const;
    // Grown to cover bounds keeping the aspect ratio, but at most as wide as
    // maximum (both taken in landscape form).
    RkDistanceRectSize scaledOutOf(const RkDistanceRectSize& bounds, const RkDistanceRectSize& maximum) const;

private:
    RkDistanceRectSize scaled(const RkDistanceRectSize& bounds, Qt::AspectRatioMode mode) const;

    RkDistance myWidth;
    RkDistance myHeight;
};
