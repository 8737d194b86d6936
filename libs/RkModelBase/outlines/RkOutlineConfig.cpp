#include "RkOutlineConfig.h"

#include <cmath>

#include "RkEditImageManipulator.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString OUTLINE = QStringLiteral("outline");
}

const RkOutlineConfig RkOutlineConfig::NoOutline{RkOutlineConfig::NoOutlineTag()};

RkOutlineConfig::RkOutlineConfig(NoOutlineTag) : myImpl(new RkOutlineConfigImpl) {}

RkOutlineConfig::RkOutlineConfig() : myImpl(NoOutline.myImpl)
{
    // A configuration made while the library's statics are still being set
    // up cannot share the empty instance yet.
    if (!myImpl)
        myImpl = new RkOutlineConfigImpl;
}

RkOutlineConfig::RkOutlineConfig(const QColor& color, const RkDistance& width)
    : myImpl(new RkOutlineConfigImpl(color, width))
{
}

RkOutlineConfig::RkOutlineConfig(const QPen& pen)
    : myImpl(new RkOutlineConfigImpl(pen.color(), RkDistance(pen.widthF(), UNIT_PIXEL)))
{
}

RkOutlineConfig::RkOutlineConfig(const QDomElement& element) : myImpl(new RkOutlineConfigImpl)
{
    myImpl->color = QColor();
    if (element.isNull()) {
        myImpl->color = QColor(Qt::transparent);
        return;
    }
    if (element.tagName() == OUTLINE) {
        readOutlineElement(element);
        return;
    }
    const QDomElement child = element.firstChildElement(OUTLINE);
    if (!child.isNull()) {
        readOutlineElement(child);
        return;
    }
    // The older form: the outline in attributes of the text format's element.
    const bool active = RkXMLParser::boolAttribute(element, QStringLiteral("outlineactive"), true);
    if (RkXMLParser::boolAttribute(element, QStringLiteral("hasOutline"), active))
        myImpl->width = RkXMLParser::readDistance(element, QStringLiteral("outlinewidth"), 0, UNIT_PIXEL);
    myImpl->color = RkXMLParser::colorAttribute(element, QStringLiteral("outlinecolor"), QColor(Qt::transparent));
}

void RkOutlineConfig::readOutlineElement(const QDomElement& outline)
{
    if (RkXMLParser::boolAttribute(outline, QStringLiteral("enabled"), true))
        myImpl->width = RkXMLParser::readDistance(outline, QStringLiteral("width"), 0, UNIT_PIXEL);
    myImpl->color = RkXMLParser::colorAttribute(outline, QStringLiteral("color"), QColor(Qt::transparent));
}

void RkOutlineConfig::setWidth(const RkDistance& width)
{
    myImpl.detach();
    myImpl->width = width;
}

void RkOutlineConfig::setColor(const QColor& color)
{
    myImpl.detach();
    myImpl->color = color;
}

bool RkOutlineConfig::operator==(const RkOutlineConfig& other) const
{
    return myImpl == other.myImpl || (myImpl->width == other.myImpl->width && myImpl->color == other.myImpl->color);
}

QPen RkOutlineConfig::createPen() const
{
    QPen pen(Qt::NoPen);
    if (myImpl->drawsPen()) {
        pen.setStyle(Qt::SolidLine);
        pen.setColor(myImpl->color);
        pen.setWidth(int(std::lround(myImpl->width.value(UNIT_PIXEL))));
    } else {
        pen.setColor(QColor(Qt::transparent));
        pen.setWidth(0);
    }
    return pen;
}

RkOutlineConfig RkOutlineConfig::toGray() const
{
    return RkOutlineConfig(RkEditImageManipulator::toGrayscale(myImpl->color), myImpl->width);
}

QDomElement RkOutlineConfig::buildXML(QDomElement& parent) const
{
    QDomElement outline = RkXMLBuilder::buildDomElement(parent, OUTLINE);
    RkXMLBuilder::addAttribute(outline, QStringLiteral("width"), myImpl->width, RkDistanceUnit(UNIT_PIXEL));
    if (myImpl->color.isValid() && myImpl->color != QColor(Qt::transparent))
        outline.setAttribute(QStringLiteral("color"), myImpl->color.name(QColor::HexArgb));
    return outline;
}

QDebug operator<<(QDebug debug, const RkOutlineConfig& config)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RkOutlineConfig: " << (config.enabled() ? "true" : "false") << ' '
                    << config.color().name().toUtf8().constData() << ' ' << config.width().value(UNIT_PIXEL);
    return debug;
}
