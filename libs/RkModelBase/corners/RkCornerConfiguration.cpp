#include "RkCornerConfiguration.h"

#include <QPainter>

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const RkDistanceUnit pixel(UNIT_PIXEL);
}

RkCornerConfiguration::RkCornerConfiguration(const RkCornerShape& shape, const RkDistance& extent)
    : myShape(shape), myExtent(extent)
{
}

bool RkCornerConfiguration::isVoid() const
{
    return (int(myShape.value()) & 1) != 0 || myExtent.isNull();
}

bool RkCornerConfiguration::apply(const RkCornerConfiguration& other)
{
    if (other.myShape.isValid())
        myShape = other.myShape;
    if (other.myExtent.isValid())
        myExtent = other.myExtent;
    return true;
}

bool RkCornerConfiguration::operator==(const RkCornerConfiguration& other) const
{
    return myExtent == other.myExtent && myShape == other.myShape;
}

bool RkCornerConfiguration::changesOnlyTheSameAspects(const RkCornerConfiguration& a,
                                                      const RkCornerConfiguration& b) const
{
    return (a.myExtent == myExtent) == (b.myExtent == myExtent) && (a.myShape == myShape) == (b.myShape == myShape);
}

void RkCornerConfiguration::draw(QPainter* painter, double maximumSize, double scaleFactor, bool outlineOnly) const
{
    const double scaled = scaleFactor * myExtent.value(pixel);
    const double e = maximumSize < scaled ? maximumSize : scaled;
    if (isVoid())
        return;
    const QPainterPath path = myShape.createPath(QRectF(0, 0, e, e), outlineOnly, 0);
    painter->fillPath(path, QBrush(painter->brush().color(), Qt::SolidPattern));
}

QPainterPath RkCornerConfiguration::createOutlinePath(double inset, double maximumSize) const
{
    const double extent = myExtent.value(pixel);
    const double e = qMin(extent, maximumSize);
    return myShape.createPath(QRectF(0, 0, e, e), true, inset);
}

RkCornerConfiguration RkCornerConfiguration::createFromXML(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("corner"))
        return RkCornerConfiguration(CornerShapeDefault, RkDistance());
    return RkCornerConfiguration(RkCornerShape(RkXMLParser::attribute(element, QStringLiteral("shape")).trimmed()),
                                 RkXMLParser::readDistance(element, QStringLiteral("length"), 1, pixel));
}

QDomElement RkCornerConfiguration::toXml(QDomElement& parent) const
{
    QDomElement corner = RkXMLBuilder::buildDomElement(parent, QStringLiteral("corner"));
    corner.setAttribute(QStringLiteral("length"), QString::number(myExtent.value(pixel), 'g', 6));
    corner.setAttribute(QStringLiteral("shape"), myShape.encode());
    return corner;
}
