#pragma once

#include <QPointF>
#include <QSizeF>

#include "RkCoreExport.h"

// Horizontal and vertical scale factors for converting content from one size to another.
class RKCORE_EXPORT RkStretchFactor
{
public:
    RkStretchFactor() : myFactor(1.0, 1.0) {}
    RkStretchFactor(const QPointF& factor) : myFactor(factor) {}
    RkStretchFactor(const QSizeF& factor) : myFactor(factor.width(), factor.height()) {}
    RkStretchFactor(double x, double y) : myFactor(x, y) {}
    RkStretchFactor(const RkStretchFactor&) = default;
    RkStretchFactor& operator=(const RkStretchFactor&) = default;
    virtual ~RkStretchFactor();

    // The factors that turn the size from into the size to.
    static RkStretchFactor forConversion(const QSizeF& from, const QSizeF& to);

    double x() const { return myFactor.x(); }
    double y() const { return myFactor.y(); }
    double min() const;
    double max() const;
    // The smaller factor in both directions, so that content keeps its aspect ratio.
    RkStretchFactor toPropotionalMin() const;

    QPointF stretch(const QPointF& point) const;
    QSizeF stretch(const QSizeF& size) const;
    QPointF compress(const QPointF& point) const;
    QSizeF compress(const QSizeF& size) const;

    bool operator==(const RkStretchFactor& other) const;
    bool operator!=(const RkStretchFactor& other) const { return !(*this == other); }

private:
    QPointF myFactor;
};
