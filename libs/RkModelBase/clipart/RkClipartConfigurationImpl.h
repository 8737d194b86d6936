#pragma once

#include <QSharedData>

#include "RkColorReplacementInstructions.h"
#include "RkMirrorRule.h"
#include "RkModelBaseExport.h"

// The shared data of a clip-art configuration.
class RKMODELBASE_EXPORT RkClipartConfigurationImpl : public QSharedData
{
public:
    RkClipartConfigurationImpl() = default;
    RkClipartConfigurationImpl(const RkColorReplacementInstructions& replacements, const RkMirrorRule& rule,
                               bool spotColor)
        : myReplacements(replacements), myMirrorRule(rule), mySpotColorEnabled(spotColor)
    {
    }
    virtual ~RkClipartConfigurationImpl() = default;
    RkClipartConfigurationImpl(const RkClipartConfigurationImpl&) = default;

    static const RkClipartConfigurationImpl& null();
    // A missing attribute counts as switched on.
    static bool spotColorEnabledFromXml(const QDomElement& element);

    QColor replacementColor(const QColor& source) const;
    QColor sourceColor(const QColor& replacement) const;
    QList<QColor> sourceColors() const;
    bool containsChanges() const;
    void setReplacementColor(const QColor& source, const QColor& replacement);
    void reset();

    RkColorReplacementInstructions myReplacements;
    RkMirrorRule myMirrorRule;
    bool mySpotColorEnabled = false;
};
