#include "RkAreaDescription.h"

#include <cmath>

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkAreaDescription::RkAreaDescription() : d(new RkAreaDescriptionImpl) {}

RkAreaDescription::RkAreaDescription(const RkRotatedRect& rect, bool normalized, const RkAreaAbility& abilities,
                                     bool backgroundContent, const RkAreaDecoration& decoration,
                                     const RkImageFXs& imageFx, RkAreaCreationRule creationRule)
    : d(new RkAreaDescriptionImpl)
{
    d->myRotatedRect = rect;
    d->myNormalized = normalized;
    d->myAbilities = abilities;
    d->myBackgroundContent = backgroundContent;
    d->myDecoration = decoration;
    d->myImageFx = imageFx;
    d->myCreationRule = creationRule;
}

RkAreaDescription::RkAreaDescription(const QDomElement& element, const RkAreaAbility& abilities,
                                     const RkAreaCreationRule& creationRule)
    : d(new RkAreaDescriptionImpl)
{
    d->myDecoration = RkAreaDecoration::createFromXml(element);
    const RkAngle rotation = RkXMLParser::readAngle(element, QStringLiteral("rotation"), 0);
    d->myRotatedRect = RkRotatedRect(RkXMLParser::readRectF(element.attributes()), rotation);
    d->myImageFx = RkImageFXs(RkXMLParser::attribute(element, QStringLiteral("imageFX")).trimmed());
    d->myCreationRule = RkXMLParser::intAttribute(element, QStringLiteral("creationRule"), creationRule);
    d->myAbilities = abilities;
    if (!RkXMLParser::boolAttribute(element, QStringLiteral("resizable"), true))
        d->myAbilities.exclude(RkAreaAbilityEnum(RESIZABLE_ABILITIES));
    d->myAreaId = RkXMLParser::attribute(element, QStringLiteral("areaId")).trimmed();
}

RkAreaDescription::RkAreaDescription(const RkAreaDescription& description, const RkMirrorRule& rule)
    : d(description.d)
{
    if (rule.isValid()) {
        d.detach();
        d->myRotatedRect = RkRotatedRect(d->myRotatedRect, rule);
    }
}

RkAreaDescription::~RkAreaDescription() = default;
RkAreaDescription::RkAreaDescription(const RkAreaDescription& other) = default;
RkAreaDescription::RkAreaDescription(RkAreaDescription&& other) noexcept = default;
RkAreaDescription& RkAreaDescription::operator=(const RkAreaDescription& other) = default;
RkAreaDescription& RkAreaDescription::operator=(RkAreaDescription&& other) noexcept = default;

bool RkAreaDescription::operator==(const RkAreaDescription& other) const
{
    if (d == other.d)
        return true;
    return d->myRotatedRect == other.d->myRotatedRect && d->myAbilities == other.d->myAbilities
        && d->myDecoration == other.d->myDecoration && d->myBackgroundContent == other.d->myBackgroundContent
        && d->myImageFx == other.d->myImageFx && d->myCreationRule == other.d->myCreationRule
        && d->myNormalized == other.d->myNormalized;
}

void RkAreaDescription::toXML(QDomElement& element, const QSizeF& pageSize) const
{
    const QRectF rect = scaledRect(pageSize, QPointF(0, 0));
    element.setAttribute(QStringLiteral("top"), int(std::round(rect.y())));
    element.setAttribute(QStringLiteral("left"), int(std::round(rect.x())));
    element.setAttribute(QStringLiteral("bottom"), int(std::round(rect.y() + rect.height())));
    element.setAttribute(QStringLiteral("right"), int(std::round(rect.x() + rect.width())));
    RkXMLBuilder::addRotation(element, d->myRotatedRect.rotationCW(), QStringLiteral("rotation"));
    element.setAttribute(QStringLiteral("resizable"),
                         d->myAbilities.matches(RkAreaAbilityEnum(RESIZABLE_ABILITIES)) ? 1 : 0);
    element.setAttribute(QStringLiteral("areaId"), d->myAreaId);
    d->myDecoration.toXml(element);
}

QRectF RkAreaDescription::scaledRect(const QSizeF& pageSize, const QPointF& offset) const
{
    if (d->myNormalized) {
        RkRotatedRect copy = d->myRotatedRect;
        copy.denormalize(pageSize);
        return copy.rectF();
    }
    return d->myRotatedRect.rectF().translated(-offset);
}

void RkAreaDescription::setRotatedRect(const RkRotatedRect& rect)
{
    d.detach();
    d->myRotatedRect = rect;
}

void RkAreaDescription::setAreaAbilities(const RkAreaAbility& abilities)
{
    d.detach();
    d->myAbilities = abilities;
}

void RkAreaDescription::setDecoration(const RkAreaDecoration& decoration)
{
    d.detach();
    d->myDecoration = decoration;
}

void RkAreaDescription::setImageFXs(const RkImageFXs& imageFx)
{
    d.detach();
    d->myImageFx = imageFx;
}

void RkAreaDescription::setCreationRule(RkAreaCreationRule rule)
{
    d.detach();
    d->myCreationRule = rule;
}

void RkAreaDescription::setIsBackgroundContent(bool background)
{
    d.detach();
    d->myBackgroundContent = background;
}

void RkAreaDescription::setAreaId(const QString& id)
{
    d.detach();
    d->myAreaId = id;
}

void RkAreaDescription::setResizable(bool resizable)
{
    d.detach();
    if (resizable)
        d->myAbilities.expandTo(RkAreaAbilityEnum(RESIZABLE_ABILITIES));
    else
        d->myAbilities.exclude(RkAreaAbilityEnum(RESIZABLE_ABILITIES));
}

void RkAreaDescription::normalize(const QSizeF& pageSize)
{
    if (!(pageSize.width() > 0) || !(pageSize.height() > 0))
        return;
    d.detach();
    d->myNormalized = true;
    d->myRotatedRect.normalize(pageSize);
}

void RkAreaDescription::denormalize(const QSizeF& pageSize)
{
    if (!(pageSize.width() >= 0) || !(pageSize.height() >= 0))
        return;
    d.detach();
    d->myNormalized = false;
    d->myRotatedRect.denormalize(pageSize);
}

void RkAreaDescription::fixLegacyTemplates(const QSize& pageSize, bool keepCenter)
{
    if (!d->myRotatedRect.rotationCW().isInTiltedRange())
        return;
    d.detach();
    RkRotatedRect& rect = d->myRotatedRect;
    const QPointF centre = rect.rectF().center();
    rect.fixedV1Denormalize(QSizeF(pageSize));
    rect.rotateBy(RkAngle(90));
    rect.normalize(QSizeF(pageSize));
    rect.rotateBy(RkAngle(270));
    if (keepCenter)
        rect.moveCenter(centre);
}

void RkAreaDescription::shrinkAndMoveByY(double amount)
{
    if (!d->myNormalized)
        return;
    d.detach();
    RkRotatedRect& rotated = d->myRotatedRect;
    QRectF rect = rotated.rectF();
    const int degrees = rotated.rotationCW().degrees();
    if (degrees % 90 == 0) {
        const bool sideways = degrees == 90 || degrees == 270;
        const double cy = rect.center().y();
        const double e = sideways ? rect.width() : rect.height();
        double shrunk = e;
        if (cy - e / 2 <= 0)
            shrunk -= amount;
        if (cy + e / 2 >= 1)
            shrunk -= amount;
        const QPointF centre = rect.center();
        if (sideways)
            rect.setWidth(shrunk);
        else
            rect.setHeight(shrunk);
        rect.moveCenter(centre);
    }
    const double cy = rect.center().y();
    rect.translate(0, -(cy - 0.5) * 2 * amount);
    rotated.setRectF(rect);
}
