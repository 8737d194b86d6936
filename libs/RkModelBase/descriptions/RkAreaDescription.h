#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QSizeF>

#include "RkAreaDescriptionImpl.h"
#include "RkMirrorRule.h"

// One area of a page before it becomes a live area: its place (in page units
// or relative to the page), abilities, decoration, image effects, creation
// rule, background flag and id. Templates read and write it.
class RKMODELBASE_EXPORT RkAreaDescription
{
public:
    // Resizing, moving and rotating.
    static constexpr int RESIZABLE_ABILITIES =
        ABILITY_RESIZE_PROPORTIONAL | ABILITY_RESIZE_ANTI_PROPORTIONAL | ABILITY_MOVE | ABILITY_ROTATE;

    RkAreaDescription();
    RkAreaDescription(const RkRotatedRect& rect, bool normalized, const RkAreaAbility& abilities,
                      bool backgroundContent, const RkAreaDecoration& decoration, const RkImageFXs& imageFx,
                      RkAreaCreationRule creationRule);
    RkAreaDescription(const QDomElement& element, const RkAreaAbility& abilities,
                      const RkAreaCreationRule& creationRule);
    RkAreaDescription(const RkAreaDescription& description, const RkMirrorRule& rule);
    virtual ~RkAreaDescription();
    RkAreaDescription(const RkAreaDescription& other);
    RkAreaDescription(RkAreaDescription&& other) noexcept;
    RkAreaDescription& operator=(const RkAreaDescription& other);
    RkAreaDescription& operator=(RkAreaDescription&& other) noexcept;

    bool operator==(const RkAreaDescription& other) const;
    bool operator!=(const RkAreaDescription& other) const { return !(*this == other); }
    void toXML(QDomElement& element, const QSizeF& pageSize) const;

    RkRotatedRect rotatedRect() const { return d->myRotatedRect; }
    bool isBackgroundContent() const { return d->myBackgroundContent; }
    RkAreaDecoration decoration() const { return d->myDecoration; }
    RkImageFXs imageFx() const { return d->myImageFx; }
    RkAreaCreationRule creationRule() const { return d->myCreationRule; }
    RkAreaAbility abilities() const { return d->myAbilities; }
    bool isNormalized() const { return d->myNormalized; }
    QString areaId() const { return d->myAreaId; }
    QRectF scaledRect(const QSizeF& pageSize, const QPointF& offset) const;

    void setRotatedRect(const RkRotatedRect& rect);
    void setAreaAbilities(const RkAreaAbility& abilities);
    void setDecoration(const RkAreaDecoration& decoration);
    void setImageFXs(const RkImageFXs& imageFx);
    void setCreationRule(RkAreaCreationRule rule);
    void setIsBackgroundContent(bool background);
    void setAreaId(const QString& id);
    void setResizable(bool resizable);
    // Only a page with a positive width and height can be normalised against:
    // the flag must never claim a normalisation that did not happen.
    void normalize(const QSizeF& pageSize);
    void denormalize(const QSizeF& pageSize);
    void fixLegacyTemplates(const QSize& pageSize, bool keepCenter);
    void shrinkAndMoveByY(double amount);

private:
    QExplicitlySharedDataPointer<RkAreaDescriptionImpl> d;
};
