#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QHash>

#include "RkAreaDecorationImpl.h"
#include "RkAreaDecorationPart.h"
#include "RkAreaType.h"
#include "RkProgramVersion.h"

class RkModelLoaderError;

// How one area is dressed: border, shadow, transparency, spot colour, corners,
// the selected video frames and text art; with its three XML forms.
class RKMODELBASE_EXPORT RkAreaDecoration
{
public:
    RkAreaDecoration();
    RkAreaDecoration(const RkBorderConfig& border, const RkShadowConfig& shadow, double alpha, bool applySpotColor,
                     const RkCornersConfiguration& corners, const RkIntRange& frameBounds,
                     const RkTextArtConfig& textArt);
    RkAreaDecoration(const RkBorderConfig& border, const RkShadowConfig& shadow, double alpha, bool applySpotColor,
                     const RkCornersConfiguration& corners);
    virtual ~RkAreaDecoration();
    RkAreaDecoration(const RkAreaDecoration& other);
    RkAreaDecoration(RkAreaDecoration&& other) noexcept;
    RkAreaDecoration& operator=(const RkAreaDecoration& other);
    RkAreaDecoration& operator=(RkAreaDecoration&& other) noexcept;

    static const RkAreaDecoration& null();
    static RkAreaDecoration createApplySpotColor(bool apply);
    RkAreaDecoration scaled(double factor) const;

    static RkAreaDecoration createFromLqf(const QDomElement& area, RkModelLoaderError* errors);
    static RkAreaDecoration createFromLqfV3(const QDomElement& area, RkModelLoaderError* errors,
                                           const RkAreaType& type, const RkProgramVersion& version);
    static RkAreaDecoration createFromXml(const QDomElement& element);
    static RkIntRange frameBoundsFromXml(const QDomElement& element);

    RkBorderConfig borderConfig() const { return d->myBorder; }
    RkShadowConfig shadowConfig() const { return d->myShadow; }
    double alpha() const { return d->myAlpha; }
    bool applySpotColor() const { return d->myApplySpotColor; }
    RkCornersConfiguration cornersConfiguration() const { return d->myCorners; }
    RkIntRange frameBounds() const { return d->myFrameBounds; }
    RkTextArtConfig textArtConfig() const { return d->myTextArt; }

    bool isNull() const;
    bool operator==(const RkAreaDecoration& other) const;
    bool operator!=(const RkAreaDecoration& other) const { return !(*this == other); }
    bool decorationPartIsEmpty(const RkAreaDecorationPart& part) const;
    bool thereIsSomeKindOfAlphaTranparency() const;
    bool changesOnlyTheSameAspects(const RkAreaDecoration& first, const RkAreaDecoration& second) const;
    QHash<QString, QString> asLogHash() const;

    void toLqf(QDomElement& area) const;
    void toXml(QDomElement& element) const;

    bool setBorderConfig(const RkBorderConfig& border);
    bool setShadowConfig(const RkShadowConfig& shadow);
    bool setCornersConfiguration(const RkCornersConfiguration& corners);
    bool setTextArtConfig(const RkTextArtConfig& textArt);
    bool setAlpha(double alpha);
    bool setApplySpotColor(bool apply);
    bool setFrameBounds(const RkIntRange& bounds);
    void disableBorder();
    void disableShadow();
    void removeCornersConfiguration();
    void scale(double factor);
    RkAreaDecorationPart updateValues(const RkAreaDecoration& other, const RkAreaDecorationPart& parts);
    void updateWith(const RkAreaDecoration& other);
    void fillUpWith(const RkAreaDecoration& other, bool fillBorder, bool fillShadow);

private:
    void detach() { d.detach(); }
    static void writeFrameBounds(QDomElement& element, const RkIntRange& bounds);

    QExplicitlySharedDataPointer<RkAreaDecorationImpl> d;
};
