#include "RkAreaDecoration.h"

#include "RkSpotColor.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QExplicitlySharedDataPointer<RkAreaDecorationImpl>& nullData()
{
    static const QExplicitlySharedDataPointer<RkAreaDecorationImpl> data(new RkAreaDecorationImpl);
    return data;
}
} // namespace

RkAreaDecoration::RkAreaDecoration() : d(nullData()) {}

RkAreaDecoration::RkAreaDecoration(const RkBorderConfig& border, const RkShadowConfig& shadow, double alpha,
                                   bool applySpotColor, const RkCornersConfiguration& corners,
                                   const RkIntRange& frameBounds, const RkTextArtConfig& textArt)
    : d(new RkAreaDecorationImpl(border, shadow, alpha, applySpotColor, corners, frameBounds, textArt))
{
}

RkAreaDecoration::RkAreaDecoration(const RkBorderConfig& border, const RkShadowConfig& shadow, double alpha,
                                   bool applySpotColor, const RkCornersConfiguration& corners)
    : RkAreaDecoration(border, shadow, alpha, applySpotColor, corners, RkVideo::invalidFrameBounds(),
                       RkTextArtConfig::NoTextArt)
{
}

RkAreaDecoration::~RkAreaDecoration() = default;
RkAreaDecoration::RkAreaDecoration(const RkAreaDecoration& other) = default;
RkAreaDecoration::RkAreaDecoration(RkAreaDecoration&& other) noexcept = default;
RkAreaDecoration& RkAreaDecoration::operator=(const RkAreaDecoration& other) = default;
RkAreaDecoration& RkAreaDecoration::operator=(RkAreaDecoration&& other) noexcept = default;

const RkAreaDecoration& RkAreaDecoration::null()
{
    static const RkAreaDecoration theNull;
    return theNull;
}

RkAreaDecoration RkAreaDecoration::createApplySpotColor(bool apply)
{
    RkAreaDecoration decoration;
    decoration.setApplySpotColor(apply);
    return decoration;
}

RkAreaDecoration RkAreaDecoration::scaled(double factor) const
{
    RkAreaDecoration copy(*this);
    copy.scale(factor);
    return copy;
}

RkIntRange RkAreaDecoration::frameBoundsFromXml(const QDomElement& element)
{
    const QDomElement bounds = element.firstChildElement(QStringLiteral("frameBounds"));
    if (bounds.isNull())
        return RkVideo::invalidFrameBounds();
    return RkXMLParser::intRange(bounds, QStringLiteral("startBound"), QStringLiteral("endBound"), -1, -2);
}

RkAreaDecoration RkAreaDecoration::createFromLqf(const QDomElement& area, RkModelLoaderError*)
{
    const QDomElement decoration = area.firstChildElement(QStringLiteral("decoration"));
    if (decoration.isNull())
        return null();
    const RkTextArtConfig textArt = RkTextArtConfig::createFromLQF(decoration);
    const RkIntRange bounds = frameBoundsFromXml(decoration);
    const RkCornersConfiguration corners = RkCornersConfiguration::createFromXML(decoration);
    const bool spot = RkXMLParser::boolAttribute(decoration, RkSpotColor::ATTRIBUTE_NAME_APPLY, false);
    const double alpha = RkXMLParser::doubleAttribute(decoration, QStringLiteral("alpha"), 1.0);
    const RkShadowConfig shadow = RkShadowConfig::createFromLQF(decoration);
    const RkBorderConfig border = RkBorderConfig::createFromLQF(decoration);
    return RkAreaDecoration(border, shadow, alpha, spot, corners, bounds, textArt);
}

RkAreaDecoration RkAreaDecoration::createFromLqfV3(const QDomElement& area, RkModelLoaderError*,
                                                   const RkAreaType& type, const RkProgramVersion& version)
{
    // Files of this version lost the flag for every area but text; it was set on all of them.
    const RkProgramVersion spotColorForced = RkProgramVersion::decode(QStringLiteral("6.2.0"));
    bool spot;
    if (version == spotColorForced && type.value() != AreaTypeText)
        spot = true;
    else
        spot = RkXMLParser::boolAttribute(area, QStringLiteral("applySpotColor"), false);
    const RkCornersConfiguration corners = RkCornersConfiguration::createFromXML(area);
    const double alpha = RkXMLParser::doubleAttribute(area, QStringLiteral("alpha"), 1.0);
    const RkShadowConfig shadow = RkShadowConfig::createFromLQFV3(area);
    const RkBorderConfig border = RkBorderConfig::createFromLQFV3(area);
    return RkAreaDecoration(border, shadow, alpha, spot, corners);
}

RkAreaDecoration RkAreaDecoration::createFromXml(const QDomElement& element)
{
    QDomElement borderElement = element.firstChildElement(QStringLiteral("border"));
    if (borderElement.isNull() && element.hasAttribute(QStringLiteral("width")))
        borderElement = element;
    QDomElement shadowElement = element.firstChildElement(QStringLiteral("shadow"));
    if (shadowElement.isNull() && element.hasAttribute(QStringLiteral("angle")))
        shadowElement = element;
    const RkTextArtConfig textArt = RkTextArtConfig::createFromLQF(element);
    const RkIntRange bounds = frameBoundsFromXml(element);
    const RkCornersConfiguration corners = RkCornersConfiguration::createFromXML(element);
    const bool spot = RkXMLParser::boolAttribute(element, RkSpotColor::ATTRIBUTE_NAME_APPLY, false);
    const double alpha = RkXMLParser::doubleAttribute(element, QStringLiteral("alpha"), 1.0);
    const RkShadowConfig shadow = RkShadowConfig::createFromXML(shadowElement);
    const RkBorderConfig border = RkBorderConfig::createFromXML(borderElement);
    return RkAreaDecoration(border, shadow, alpha, spot, corners, bounds, textArt);
}

bool RkAreaDecoration::isNull() const
{
    return !d->myBorder.isEnabled() && !d->myShadow.enabled() && d->myAlpha == 1.0 && d->myCorners.isVoid()
        && !d->myFrameBounds.isValid() && !d->myTextArt.isActive();
}

bool RkAreaDecoration::operator==(const RkAreaDecoration& other) const
{
    if (d == other.d)
        return true;
    return d->myBorder == other.d->myBorder && d->myShadow == other.d->myShadow && d->myAlpha == other.d->myAlpha
        && d->myApplySpotColor == other.d->myApplySpotColor && d->myCorners == other.d->myCorners
        && d->myTextArt == other.d->myTextArt && d->myFrameBounds.minimum() == other.d->myFrameBounds.minimum()
        && d->myFrameBounds.maximum() == other.d->myFrameBounds.maximum();
}

bool RkAreaDecoration::decorationPartIsEmpty(const RkAreaDecorationPart& part) const
{
    switch (part.value()) {
    case DecorationPartBorder:
        return !d->myBorder.isEnabled();
    case DecorationPartShadow:
        return !d->myShadow.enabled();
    case DecorationPartAlpha:
        return d->myAlpha == 1.0;
    case DecorationPartSpotColor:
        return true;
    case DecorationPartCorner:
        return d->myCorners.isVoid();
    case DecorationPartTextArt:
        return !d->myTextArt.isActive();
    default:
        return false;
    }
}

bool RkAreaDecoration::thereIsSomeKindOfAlphaTranparency() const
{
    return d->myCorners.isEnabled() || d->myAlpha != 1.0;
}

bool RkAreaDecoration::changesOnlyTheSameAspects(const RkAreaDecoration& first, const RkAreaDecoration& second) const
{
    const RkAreaDecorationImpl& base = *d;
    const RkAreaDecorationImpl& a = *first.d;
    const RkAreaDecorationImpl& b = *second.d;
    return base.myBorder.changesOnlyTheSameAspects(a.myBorder, b.myBorder)
        && base.myShadow.changesOnlyTheSameAspects(a.myShadow, b.myShadow)
        && base.myCorners.changesOnlyTheSameAspects(a.myCorners, b.myCorners)
        && (base.myAlpha == a.myAlpha) == (base.myAlpha == b.myAlpha)
        && (base.myApplySpotColor == a.myApplySpotColor) == (base.myApplySpotColor == b.myApplySpotColor)
        && (base.myTextArt == a.myTextArt) == (base.myTextArt == b.myTextArt)
        && (base.myFrameBounds == a.myFrameBounds) == (base.myFrameBounds == b.myFrameBounds);
}

QHash<QString, QString> RkAreaDecoration::asLogHash() const
{
    QHash<QString, QString> hash;
    hash.insert(QStringLiteral("transparency.alpha"), QString::number(d->myAlpha, 'g', 6));
    hash.insert(d->myBorder.asLogHash());
    hash.insert(d->myShadow.asLogHash());
    hash.insert(QStringLiteral("corners.enabled"), d->myCorners.isVoid() ? QStringLiteral("0") : QStringLiteral("1"));
    return hash;
}

void RkAreaDecoration::writeFrameBounds(QDomElement& element, const RkIntRange& bounds)
{
    if (!bounds.isValid())
        return;
    QDomElement child = RkXMLBuilder::buildDomElement(element, QStringLiteral("frameBounds"));
    child.setAttribute(QStringLiteral("startBound"), bounds.minimum());
    child.setAttribute(QStringLiteral("endBound"), bounds.maximum());
}

void RkAreaDecoration::toLqf(QDomElement& area) const
{
    QDomElement decoration = RkXMLBuilder::buildDomElement(area, QStringLiteral("decoration"));
    if (d->myAlpha != 1.0)
        decoration.setAttribute(QStringLiteral("alpha"), d->myAlpha);
    d->myBorder.toLQF(decoration);
    d->myShadow.toLQF(decoration);
    d->myCorners.toXml(decoration);
    writeFrameBounds(decoration, d->myFrameBounds);
    d->myTextArt.toLQF(decoration);
}

void RkAreaDecoration::toXml(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("alpha"), d->myAlpha);
    d->myBorder.buildXML(element);
    d->myShadow.buildXML(element);
    d->myCorners.toXml(element);
    writeFrameBounds(element, d->myFrameBounds);
    d->myTextArt.toLQF(element);
}

bool RkAreaDecoration::setBorderConfig(const RkBorderConfig& border)
{
    detach();
    if (d->myBorder == border)
        return false;
    d->myBorder.apply(border);
    return true;
}

bool RkAreaDecoration::setShadowConfig(const RkShadowConfig& shadow)
{
    detach();
    if (d->myShadow == shadow)
        return false;
    d->myShadow.apply(shadow);
    return true;
}

bool RkAreaDecoration::setCornersConfiguration(const RkCornersConfiguration& corners)
{
    detach();
    if (d->myCorners == corners)
        return false;
    d->myCorners.apply(corners);
    return true;
}

bool RkAreaDecoration::setTextArtConfig(const RkTextArtConfig& textArt)
{
    detach();
    if (d->myTextArt == textArt)
        return false;
    d->myTextArt.apply(textArt);
    return true;
}

bool RkAreaDecoration::setAlpha(double alpha)
{
    detach();
    if (d->myAlpha == alpha)
        return false;
    d->myAlpha = alpha;
    return true;
}

bool RkAreaDecoration::setApplySpotColor(bool apply)
{
    detach();
    const bool changed = d->myApplySpotColor != apply;
    d->myApplySpotColor = apply;
    return changed;
}

bool RkAreaDecoration::setFrameBounds(const RkIntRange& bounds)
{
    detach();
    const bool changed =
        d->myFrameBounds.minimum() != bounds.minimum() || d->myFrameBounds.maximum() != bounds.maximum();
    d->myFrameBounds = RkIntRange(bounds.minimum(), bounds.maximum());
    return changed;
}

void RkAreaDecoration::disableBorder()
{
    detach();
    d->myBorder.setIsEnabled(false);
}

void RkAreaDecoration::disableShadow()
{
    detach();
    d->myShadow.setEnabled(false);
}

void RkAreaDecoration::removeCornersConfiguration()
{
    setCornersConfiguration(RkCornersConfiguration());
}

void RkAreaDecoration::scale(double factor)
{
    detach();
    d->myBorder.scale(factor);
    d->myShadow.scale(factor);
    d->myCorners.scale(factor);
}

RkAreaDecorationPart RkAreaDecoration::updateValues(const RkAreaDecoration& other, const RkAreaDecorationPart& parts)
{
    // The other decoration may share this one's data; keep its values apart first.
    const RkAreaDecoration source(other);
    int changed = 0;
    if (parts.matches(DecorationPartBorder) && setBorderConfig(source.borderConfig()))
        changed |= DecorationPartBorder;
    if (parts.matches(DecorationPartShadow) && setShadowConfig(source.shadowConfig()))
        changed |= DecorationPartShadow;
    if (parts.matches(DecorationPartAlpha) && setAlpha(source.alpha()))
        changed |= DecorationPartAlpha;
    if (parts.matches(DecorationPartSpotColor) && setApplySpotColor(source.applySpotColor()))
        changed |= DecorationPartSpotColor;
    if (parts.matches(DecorationPartCorner) && setCornersConfiguration(source.cornersConfiguration()))
        changed |= DecorationPartCorner;
    if (parts.matches(DecorationPartFrameBounds) && setFrameBounds(source.frameBounds()))
        changed |= DecorationPartFrameBounds;
    if (parts.matches(DecorationPartTextArt) && setTextArtConfig(source.textArtConfig()))
        changed |= DecorationPartTextArt;
    return RkAreaDecorationPartEnum(changed);
}

void RkAreaDecoration::updateWith(const RkAreaDecoration& other)
{
    const RkAreaDecoration source(other);
    if (source.shadowConfig().enabled())
        setShadowConfig(source.shadowConfig());
    if (source.borderConfig().isEnabled())
        setBorderConfig(source.borderConfig());
    if (!source.cornersConfiguration().isVoid())
        setCornersConfiguration(source.cornersConfiguration());
    if (source.frameBounds().isValid())
        setFrameBounds(source.frameBounds());
    if (source.textArtConfig().isActive())
        setTextArtConfig(source.textArtConfig());
    setAlpha(source.alpha());
}

void RkAreaDecoration::fillUpWith(const RkAreaDecoration& other, bool fillBorder, bool fillShadow)
{
    const RkAreaDecoration source(other);
    detach();
    if (!d->myShadow.enabled() && fillShadow) {
        d->myShadow = source.shadowConfig();
        d->myShadow.setEnabled(false);
    }
    if (!d->myBorder.isEnabled() && fillBorder) {
        d->myBorder = source.borderConfig();
        d->myBorder.setIsEnabled(false);
    }
    if (d->myApplySpotColor) {
        d->myTextArt = source.textArtConfig();
        d->myTextArt.setActive(false);
    }
    if (d->myAlpha == 0.0)
        d->myAlpha = source.alpha();
    d->myFrameBounds = source.frameBounds();
}
