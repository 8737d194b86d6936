#pragma once

#include <QDebug>
#include <QDomElement>
#include <QPointF>
#include <QSizeF>

#include "RkXMLExport.h"

// The point of a pinned element that lies on its target point, relative to the
// element's size: (0, 0) top left, (1, 1) bottom right. (-1, -1) means no anchor.
class RKXML_EXPORT RkRelativePinAnchorPoint
{
public:
    RkRelativePinAnchorPoint() = default;
    explicit RkRelativePinAnchorPoint(const QPointF& point);
    virtual ~RkRelativePinAnchorPoint();
    RkRelativePinAnchorPoint(const RkRelativePinAnchorPoint&) = default;
    RkRelativePinAnchorPoint& operator=(const RkRelativePinAnchorPoint&) = default;

    static RkRelativePinAnchorPoint topLeft();
    static RkRelativePinAnchorPoint center();
    static RkRelativePinAnchorPoint bottomCenter();
    static RkRelativePinAnchorPoint bottomRight();

    QPointF point() const { return myPoint; }
    // The anchor in absolute coordinates of an element of that size.
    QPointF expanded(const QSizeF& size) const;
    bool isValid() const;

    // From the attributes "anchor_x" and "anchor_y"; the caller tests isValid().
    static RkRelativePinAnchorPoint decode(const QDomElement& element);

    bool operator==(const RkRelativePinAnchorPoint& other) const { return myPoint == other.myPoint; }
    bool operator!=(const RkRelativePinAnchorPoint& other) const { return !(*this == other); }

private:
    QPointF myPoint{-1.0, -1.0};
};

RKXML_EXPORT QDebug operator<<(QDebug debug, const RkRelativePinAnchorPoint& anchor);
