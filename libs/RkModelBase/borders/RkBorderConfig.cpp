#include "RkBorderConfig.h"

#include <cmath>

#include "RkSpotColor.h"
#include "RkXMLParser.h"

namespace {
const RkDistanceUnit pixel(UNIT_PIXEL);

// Above the maximum gives the maximum, below the minimum the minimum; not a
// number gives the minimum.
RkDistance bounded(const RkDistance& value, const RkDistanceRange& range)
{
    if (!value.isValid())
        return range.minimum();
    RkDistance result = value;
    if (result > range.maximum())
        result = range.maximum();
    if (result < range.minimum())
        result = range.minimum();
    return result;
}

QString argb(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString describeDistance(const RkDistance& distance)
{
    return distance.describe(pixel, 1, true);
}
} // namespace

const RkBorderConfig RkBorderConfig::NoBorder;

RkBorderConfig::RkBorderConfig()
{
    // NoBorder itself is built through here, before it can be shared.
    static const QSharedDataPointer<RkBorderConfigImpl> shared(new RkBorderConfigImpl);
    d = shared;
}

RkBorderConfig::RkBorderConfig(const QColor& color, const RkDistance& width, const RkBorderPosition& position,
                               bool enabled)
    : d(new RkBorderConfigImpl)
{
    d->myColor = color;
    d->myWidth = bounded(width, normalRange());
    d->myGap = gapRange().minimum();
    d->myPosition = position;
    d->myEnabled = enabled;
    d->myApplySpotColor = false;
}

RkBorderConfig::RkBorderConfig(const QDomElement& element) : d(new RkBorderConfigImpl)
{
    d->myColor = QColor(Qt::black);
    d->myWidth = RkDistance();
    d->myGap = RkDistance();
    d->myPosition = BorderPositionOutside;
    d->myEnabled = false;
    d->myApplySpotColor = false;
    if (element.isNull() || element.tagName() != QLatin1String("border"))
        return;
    d->myApplySpotColor = RkXMLParser::boolAttribute(element, RkSpotColor::ATTRIBUTE_NAME_APPLY, true);
    const RkDistanceRange& widths = range(d->myApplySpotColor);
    d->myWidth = bounded(RkXMLParser::readDistance(element, QStringLiteral("width"), 1, pixel), widths);
    d->myEnabled = RkXMLParser::boolAttribute(element, QStringLiteral("enabled"), !d->myWidth.isNull());
    d->myColor = RkXMLParser::colorAttribute(element, QStringLiteral("color"), QColor(Qt::transparent));
    d->myGap = bounded(RkXMLParser::readDistance(element, QStringLiteral("gap"), 1, pixel), gapRange());
    d->myPosition = RkBorderPosition(RkXMLParser::attribute(element, QStringLiteral("position")).trimmed());
    if (!d->myPosition.isValid()) {
        const RkDistance offset =
            RkXMLParser::readDistance(element, QStringLiteral("offset"), -d->myWidth.value(pixel), pixel);
        d->myPosition = RkBorderPosition::fromOffset(offset, d->myWidth);
    }
}

RkBorderConfig::~RkBorderConfig() = default;
RkBorderConfig::RkBorderConfig(const RkBorderConfig& other) = default;
RkBorderConfig::RkBorderConfig(RkBorderConfig&& other) noexcept = default;
RkBorderConfig& RkBorderConfig::operator=(const RkBorderConfig& other) = default;
RkBorderConfig& RkBorderConfig::operator=(RkBorderConfig&& other) noexcept = default;

RkBorderConfig RkBorderConfig::createFromXML(const QDomElement& element)
{
    return element.isNull() ? NoBorder : RkBorderConfig(element);
}

RkBorderConfig RkBorderConfig::createFromLQF(const QDomElement& decoration)
{
    const QDomElement border = decoration.firstChildElement(QStringLiteral("border"));
    return border.isNull() ? NoBorder : RkBorderConfig(border);
}

RkBorderConfig RkBorderConfig::createFromLQFV3(const QDomElement& element)
{
    const QDomElement border = element.firstChildElement(QStringLiteral("border"));
    return border.isNull() ? createFromLQFTheOldWay(element) : RkBorderConfig(border);
}

RkBorderConfig RkBorderConfig::createFromLQFTheOldWay(const QDomElement& element)
{
    const RkDistance width = RkXMLParser::readDistance(element, QStringLiteral("sizeborder"), 0, pixel);
    const bool enabled = RkXMLParser::boolAttribute(element, QStringLiteral("borderenabled"), !width.isNull());
    const QColor color = RkXMLParser::colorAttribute(element, QStringLiteral("colorborder"), QColor(Qt::transparent));
    return RkBorderConfig(color, bounded(width, normalRange()), BorderPositionOutside, enabled);
}

QDomElement RkBorderConfig::buildXML(QDomElement& parent) const
{
    if (!d->myEnabled)
        return QDomElement();
    QDomElement border = parent.ownerDocument().createElement(QStringLiteral("border"));
    parent.appendChild(border);
    border.setAttribute(QStringLiteral("color"), argb(d->myColor));
    border.setAttribute(QStringLiteral("width"), QString::number(d->myWidth.value(pixel)));
    border.setAttribute(QStringLiteral("gap"), QString::number(d->myGap.value(pixel)));
    border.setAttribute(QStringLiteral("position"), d->myPosition.encode());
    border.setAttribute(QStringLiteral("enabled"), flag(d->myEnabled));
    border.setAttribute(RkSpotColor::ATTRIBUTE_NAME_APPLY, flag(d->myApplySpotColor));
    return border;
}

void RkBorderConfig::toLQF(QDomElement& parent) const
{
    buildXML(parent);
}

const RkDistanceRange& RkBorderConfig::normalRange()
{
    static const RkDistanceRange theRange(2, 1000, pixel);
    return theRange;
}

const RkDistanceRange& RkBorderConfig::spotColorRange()
{
    static const RkDistanceRange theRange(4, 40, pixel);
    return theRange;
}

const RkDistanceRange& RkBorderConfig::gapRange()
{
    static const RkDistanceRange theRange(10, 1000, pixel);
    return theRange;
}

const RkDistanceRange& RkBorderConfig::range(bool applySpotColor)
{
    return applySpotColor ? spotColorRange() : normalRange();
}

RkDistance RkBorderConfig::effectiveWidth() const
{
    return isVisible() ? d->myWidth : RkDistance();
}

RkDistance RkBorderConfig::effectiveGap() const
{
    if (d->myPosition.value() == BorderPositionOutsideWithGap)
        return d->myGap;
    if (d->myPosition.value() == BorderPositionInsideWithGap)
        return -d->myGap;
    return RkDistance();
}

RkDistance RkBorderConfig::overlap()
{
    return normalRange().minimum() / 2.0;
}

RkDistance RkBorderConfig::offset() const
{
    return d->myPosition.offset(d->myWidth + effectiveGap(), overlap());
}

QPointF RkBorderConfig::offsetPoint() const
{
    const double value = offset().value(pixel);
    return QPointF(value, value);
}

QMarginsF RkBorderConfig::addedMargins() const
{
    const double value = -offset().value(pixel);
    return QMarginsF(value, value, value, value);
}

QMarginsF RkBorderConfig::actualAddedMargins() const
{
    if (!d->myEnabled)
        return QMarginsF();
    double value = -offset().value(pixel);
    if (d->myApplySpotColor)
        value += d->myWidth.value(pixel) / 2.0;
    return QMarginsF(value, value, value, value);
}

RkDistance RkBorderConfig::borderExtension() const
{
    if (!d->myEnabled)
        return RkDistance();
    const RkDistance extension = (effectiveGap() + d->myWidth * d->myPosition.outsideFactor()) * 2.0;
    return extension > RkDistance() ? extension : RkDistance();
}

QSizeF RkBorderConfig::extraSizeInPixels() const
{
    const double value = borderExtension().value(pixel);
    return QSizeF(value, value);
}

bool RkBorderConfig::isVisible() const
{
    return d->myEnabled && !d->myWidth.isNull();
}

QPen RkBorderConfig::createPen() const
{
    if (!d->myEnabled)
        return QPen();
    QPen pen(QBrush(d->myColor, Qt::SolidPattern), d->myWidth.isNull() ? 0.0 : d->myWidth.value(pixel),
             Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

int RkBorderConfig::hash() const
{
    return int(d->myWidth.value(pixel)) ^ int(d->myPosition.value());
}

bool RkBorderConfig::operator==(const RkBorderConfig& other) const
{
    if (d == other.d)
        return true;
    return d->myColor == other.d->myColor && d->myWidth == other.d->myWidth && d->myGap == other.d->myGap
        && d->myPosition == other.d->myPosition && d->myEnabled == other.d->myEnabled
        && d->myApplySpotColor == other.d->myApplySpotColor;
}

bool RkBorderConfig::changesOnlyTheSameAspects(const RkBorderConfig& a, const RkBorderConfig& b) const
{
    const RkBorderConfigImpl& x = *d;
    const RkBorderConfigImpl& p = *a.d;
    const RkBorderConfigImpl& q = *b.d;
    return (x.myColor == p.myColor) == (x.myColor == q.myColor)
        && (x.myWidth == p.myWidth) == (x.myWidth == q.myWidth)
        && (x.myPosition == p.myPosition) == (x.myPosition == q.myPosition)
        && (x.myEnabled == p.myEnabled) == (x.myEnabled == q.myEnabled)
        && (x.myApplySpotColor == p.myApplySpotColor) == (x.myApplySpotColor == q.myApplySpotColor);
}

void RkBorderConfig::setColor(const QColor& color)
{
    d->myColor = color;
}

void RkBorderConfig::setIsEnabled(bool enabled)
{
    d->myEnabled = enabled;
}

void RkBorderConfig::setApplySpotColor(bool apply)
{
    d->myApplySpotColor = apply;
    d->myWidth = bounded(d->myWidth, range(apply));
}

void RkBorderConfig::setWidth(const RkDistance& width)
{
    d->myWidth = width.isValid() ? bounded(width, widthRange()) : RkDistance();
}

void RkBorderConfig::setGap(const RkDistance& gap)
{
    d->myGap = gap.isValid() ? bounded(gap, gapRange()) : RkDistance();
}

void RkBorderConfig::setBorderPosition(const RkBorderPosition& position)
{
    d->myPosition = position;
}

void RkBorderConfig::scale(double factor)
{
    if (!d->myWidth.isNull()) {
        RkDistance width = d->myWidth * factor;
        width.round();
        d->myWidth = bounded(width, widthRange());
    }
    if (!d->myGap.isNull()) {
        RkDistance gap = d->myGap * factor;
        gap.round();
        d->myGap = bounded(gap, gapRange());
    }
}

bool RkBorderConfig::apply(const RkBorderConfig& other)
{
    d->myEnabled = other.d->myEnabled;
    if (other.d->myColor.isValid())
        d->myColor = other.d->myColor;
    if (other.d->myWidth.isValid())
        d->myWidth = other.d->myWidth;
    if (other.d->myGap.isValid())
        d->myGap = other.d->myGap;
    if (other.d->myPosition.isValid())
        d->myPosition = other.d->myPosition;
    d->myApplySpotColor = other.d->myApplySpotColor;
    if (d->myApplySpotColor)
        d->myWidth = bounded(d->myWidth, spotColorRange());
    return true;
}

QString RkBorderConfig::describe() const
{
    return QStringLiteral("BorderConfig {Color: %1, Width: %2, Gap: %3, Pos: %4, Enabled: %5, Spot: %6 ")
        .arg(argb(d->myColor), describeDistance(d->myWidth), describeDistance(d->myGap), d->myPosition.encode(),
             flag(d->myEnabled), flag(d->myApplySpotColor));
}

QString RkBorderConfig::describeDifference(const RkBorderConfig& other) const
{
    if (*this == other)
        return QStringLiteral("are the same.");
    QStringList lines;
    if (d->myColor != other.d->myColor)
        lines << QStringLiteral("Color: %1 vs %2").arg(argb(d->myColor), argb(other.d->myColor));
    if (d->myWidth != other.d->myWidth)
        lines << QStringLiteral("Width: %1 vs %2").arg(describeDistance(d->myWidth), describeDistance(other.d->myWidth));
    if (d->myGap != other.d->myGap)
        lines << QStringLiteral("Gap: %1 vs %2").arg(describeDistance(d->myGap), describeDistance(other.d->myGap));
    if (d->myPosition != other.d->myPosition)
        lines << QStringLiteral("Pos: %1 vs %2").arg(d->myPosition.encode(), other.d->myPosition.encode());
    if (d->myApplySpotColor != other.d->myApplySpotColor)
        lines << QStringLiteral("Spotcolor: %1 vs %2").arg(flag(d->myApplySpotColor), flag(other.d->myApplySpotColor));
    if (d->myEnabled != other.d->myEnabled)
        lines << QStringLiteral("enabled: %1 vs %2").arg(flag(d->myEnabled), flag(other.d->myEnabled));
    else if (!d->myEnabled)
        lines << QStringLiteral("both are disabled.");
    return lines.join(QStringLiteral("; "));
}

QHash<QString, QString> RkBorderConfig::asLogHash() const
{
    return {
        {QStringLiteral("border.color"), argb(d->myColor)},
        {QStringLiteral("border.width"), QString::number(d->myWidth.value(pixel), 'g', 6)},
        {QStringLiteral("border.position"), d->myPosition.encode()},
        {QStringLiteral("border.enabled"), flag(d->myEnabled)},
        {QStringLiteral("border.%1").arg(QStringLiteral("applySpotColor")),
         d->myApplySpotColor ? QStringLiteral("enabled") : QStringLiteral("disabled")},
    };
}

QDebug operator<<(QDebug debug, const RkBorderConfig& border)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << border.describe() << ' ';
    return debug;
}
