#include "RkRelativePinAnchorPoint.h"

#include "RkRealRange.h"
#include "RkXMLParser.h"

namespace {
const RkRealRange& unitRange()
{
    static const RkRealRange range(0.0, 1.0);
    return range;
}
} // namespace

RkRelativePinAnchorPoint::RkRelativePinAnchorPoint(const QPointF& point) : myPoint(point) {}

RkRelativePinAnchorPoint::~RkRelativePinAnchorPoint() = default;

RkRelativePinAnchorPoint RkRelativePinAnchorPoint::topLeft()
{
    return RkRelativePinAnchorPoint(QPointF(0.0, 0.0));
}

RkRelativePinAnchorPoint RkRelativePinAnchorPoint::center()
{
    return RkRelativePinAnchorPoint(QPointF(0.5, 0.5));
}

RkRelativePinAnchorPoint RkRelativePinAnchorPoint::bottomCenter()
{
    return RkRelativePinAnchorPoint(QPointF(0.5, 1.0));
}

RkRelativePinAnchorPoint RkRelativePinAnchorPoint::bottomRight()
{
    return RkRelativePinAnchorPoint(QPointF(1.0, 1.0));
}

QPointF RkRelativePinAnchorPoint::expanded(const QSizeF& size) const
{
    return QPointF(myPoint.x() * size.width(), myPoint.y() * size.height());
}

bool RkRelativePinAnchorPoint::isValid() const
{
    return unitRange().contains(myPoint.x()) && unitRange().contains(myPoint.y());
}

RkRelativePinAnchorPoint RkRelativePinAnchorPoint::decode(const QDomElement& element)
{
    const double y = RkXMLParser::attribute(element, QStringLiteral("anchor_y"), QStringLiteral("-1.0")).toDouble();
    const double x = RkXMLParser::attribute(element, QStringLiteral("anchor_x"), QStringLiteral("-1.0")).toDouble();
    return RkRelativePinAnchorPoint(QPointF(x, y));
}

QDebug operator<<(QDebug debug, const RkRelativePinAnchorPoint& anchor)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "relative " << anchor.point();
    return debug;
}
