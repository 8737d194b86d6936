#pragma once

#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>

#include "RkClipartConfigurationImpl.h"

class RkSVGComposition;

// How a clip art, mask or frame is adapted for one area: replaced colours,
// mirroring and the spot-colour switch. Stored as "ClipartConfiguration".
class RKMODELBASE_EXPORT RkClipartConfiguration
{
public:
    RkClipartConfiguration();
    RkClipartConfiguration(const RkColorReplacementInstructions& replacements, const RkMirrorRule& rule,
                           bool spotColor);
    explicit RkClipartConfiguration(const RkMirrorRule& rule);
    explicit RkClipartConfiguration(const RkClipartConfigurationImpl& data);
    ~RkClipartConfiguration();
    RkClipartConfiguration(const RkClipartConfiguration& other);
    RkClipartConfiguration(RkClipartConfiguration&& other) noexcept;
    RkClipartConfiguration& operator=(const RkClipartConfiguration& other);
    RkClipartConfiguration& operator=(RkClipartConfiguration&& other) noexcept;

    static const RkClipartConfiguration& null();
    static RkClipartConfiguration fromXML(const QDomElement& parent);
    static RkClipartConfiguration extract(const RkSVGComposition& composition);
    void toXML(QDomElement& parent) const;
    void applyTo(RkSVGComposition* composition) const;

    RkColorReplacementInstructions colorReplacements() const { return d->myReplacements; }
    QColor replacementColor(const QColor& source) const { return d->replacementColor(source); }
    QColor sourceColor(const QColor& replacement) const { return d->sourceColor(replacement); }
    QList<QColor> sourceColors() const { return d->sourceColors(); }
    RkMirrorRule mirrorRule() const { return d->myMirrorRule; }
    bool hasMirrorRule(const RkMirrorRule& rule) const { return d->myMirrorRule.matches(rule); }
    bool containsChanges() const { return d->containsChanges(); }
    bool spotColorEnabled() const { return d->mySpotColorEnabled; }
    bool matches(const RkClipartConfiguration& other) const;
    bool operator==(const RkClipartConfiguration& other) const;
    bool operator!=(const RkClipartConfiguration& other) const { return !(*this == other); }

    void setReplacementColor(const QColor& source, const QColor& replacement);
    void setColorReplacements(const RkColorReplacementInstructions& replacements);
    void reset();
    void setMirrorRule(const RkMirrorRule& rule);
    void combineMirrorRule(const RkMirrorRule& rule);
    void toggleMirrorRule(const RkMirrorRule& rule);
    void setSpotColorEnabled(bool enabled);

private:
    QExplicitlySharedDataPointer<RkClipartConfigurationImpl> d;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkClipartConfiguration& configuration);
