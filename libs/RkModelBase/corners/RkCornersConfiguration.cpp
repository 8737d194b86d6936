#include "RkCornersConfiguration.h"

#include <QPainter>

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QHash<RkCorner, RkCornerConfiguration>& defaultCorners()
{
    static const QHash<RkCorner, RkCornerConfiguration> corners = [] {
        QHash<RkCorner, RkCornerConfiguration> table;
        for (RkCornerEnum corner : {CornerTopLeft, CornerTopRight, CornerBottomRight, CornerBottomLeft})
            table.insert(RkCorner(corner), RkCornerConfiguration(CornerShapeConvex, RkDistance(50, UNIT_PIXEL)));
        return table;
    }();
    return corners;
}
} // namespace

RkCornersConfiguration::RkCornersConfiguration() : myCorners(defaultCorners()), myEnabled(false) {}

RkCornersConfiguration::RkCornersConfiguration(const QHash<RkCorner, RkCornerConfiguration>& corners, bool enabled)
    : myCorners(corners), myEnabled(enabled)
{
}

RkCornerConfiguration RkCornersConfiguration::configuration(const RkCorner& corner) const
{
    return myCorners.value(corner, RkCornerConfiguration(CornerShapeDefault, RkDistance()));
}

void RkCornersConfiguration::setConfiguration(const RkCorner& corner, const RkCornerConfiguration& configuration)
{
    myCorners.insert(corner, configuration);
}

void RkCornersConfiguration::setShape(const RkCorner& corner, const RkCornerShape& shape)
{
    myCorners[corner].setShape(shape);
}

void RkCornersConfiguration::setExtent(const RkCorner& corner, const RkDistance& extent)
{
    myCorners[corner].setExtent(extent);
}

bool RkCornersConfiguration::isVoid() const
{
    if (!myEnabled)
        return true;
    for (const RkCorner& corner : RkCorner::ourNaturalCorners)
        if (!configuration(corner).isVoid())
            return false;
    return true;
}

bool RkCornersConfiguration::allCornersAreEqual() const
{
    const RkCornerConfiguration topLeft = configuration(CornerTopLeft);
    return configuration(CornerBottomLeft) == topLeft && configuration(CornerTopRight) == topLeft
        && configuration(CornerBottomRight) == topLeft;
}

void RkCornersConfiguration::scale(double factor)
{
    for (auto it = myCorners.begin(); it != myCorners.end(); ++it)
        it.value().scale(factor);
}

bool RkCornersConfiguration::apply(const RkCornersConfiguration& other)
{
    for (auto it = other.myCorners.constBegin(); it != other.myCorners.constEnd(); ++it) {
        RkCornerConfiguration mine = configuration(it.key());
        mine.apply(it.value());
        myCorners.insert(it.key(), mine);
    }
    myEnabled = other.myEnabled;
    return true;
}

bool RkCornersConfiguration::operator==(const RkCornersConfiguration& other) const
{
    for (auto it = myCorners.constBegin(); it != myCorners.constEnd(); ++it)
        if (it.value() != other.configuration(it.key()))
            return false;
    return myEnabled == other.myEnabled;
}

bool RkCornersConfiguration::changesOnlyTheSameAspects(const RkCornersConfiguration& a,
                                                       const RkCornersConfiguration& b) const
{
    if ((a.myEnabled == myEnabled) != (b.myEnabled == myEnabled))
        return false;
    for (auto it = myCorners.constBegin(); it != myCorners.constEnd(); ++it)
        if (!it.value().changesOnlyTheSameAspects(a.configuration(it.key()), b.configuration(it.key())))
            return false;
    return true;
}

QPainterPath RkCornersConfiguration::createPainterPath(const QSizeF& size, double inset, double maximumExtent,
                                                       const double& convexInset) const
{
    double maximum = maximumExtent;
    if (maximum == 0)
        maximum = qMin(size.width(), size.height()) / 2.0;
    QPainterPath result;
    for (const RkCorner& corner : RkCorner::ourNaturalCorners) {
        const QTransform transform = corner.createTransform(size);
        const RkCornerConfiguration cornerConfiguration = configuration(corner);
        double cornerInset = inset;
        if (convexInset != 0 && cornerConfiguration.shape() == CornerShapeConvex)
            cornerInset += convexInset;
        result.connectPath(transform.map(cornerConfiguration.createOutlinePath(cornerInset, maximum)));
    }
    result.closeSubpath();
    return result;
}

QImage RkCornersConfiguration::createAlphaMask(const QSizeF& logicalSize, const QSize& pixelSize) const
{
    // An empty logical size would scale the painter by infinity; an empty
    // pixel size has nothing to cut. Both are left to the caller as "no mask".
    if (isVoid() || !(logicalSize.width() > 0) || !(logicalSize.height() > 0) || pixelSize.isEmpty())
        return QImage();
    QImage mask(pixelSize, QImage::Format_ARGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.scale(pixelSize.width() / logicalSize.width(), pixelSize.height() / logicalSize.height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.fillPath(createPainterPath(logicalSize, 0, 0, 0), QBrush(Qt::black, Qt::SolidPattern));
    painter.end();
    return mask;
}

RkCornersConfiguration RkCornersConfiguration::createFromXML(const QDomElement& parent)
{
    RkCornersConfiguration result;
    const QDomElement corners = parent.firstChildElement(QStringLiteral("corners"));
    if (corners.isNull())
        return result;
    result.myEnabled = RkXMLParser::boolAttribute(corners, QStringLiteral("enabled"), false);
    for (QDomElement child = corners.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const RkCorner where(RkXMLParser::attribute(child, QStringLiteral("where")).trimmed());
        result.setConfiguration(where, RkCornerConfiguration::createFromXML(child));
    }
    return result;
}

QDomElement RkCornersConfiguration::toXml(QDomElement& parent) const
{
    if (isVoid())
        return QDomElement();
    QDomElement corners = RkXMLBuilder::buildDomElement(parent, QStringLiteral("corners"));
    RkXMLBuilder::addAttribute(corners, QStringLiteral("enabled"), myEnabled);
    for (auto it = myCorners.constBegin(); it != myCorners.constEnd(); ++it) {
        QDomElement corner = it.value().toXml(corners);
        corner.setAttribute(QStringLiteral("where"), it.key().encode());
    }
    return corners;
}

QDebug operator<<(QDebug debug, const RkCornersConfiguration& corners)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "enabled:" << (corners.isEnabled() ? "true" : "false");
    for (const RkCorner& corner : corners.configuredCorners()) {
        const RkCornerConfiguration configuration = corners.configuration(corner);
        debug << corner.encode() << configuration.shape().encode() << configuration.extent().value(UNIT_MM);
    }
    return debug;
}
