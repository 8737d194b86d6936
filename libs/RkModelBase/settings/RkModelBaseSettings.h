#pragma once

#include "RkAngle.h"
#include "RkAreaDecoration.h"
#include "RkAreaDecorationPart.h"
#include "RkAutoDecorationConfig.h"
#include "RkConfigItem.h"
#include "RkModelBaseExport.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// The library's settings: the user's default decoration of new areas, the
// automatic-decoration mode, the quality-light switch, and (in memory only)
// whether artwork restrictions are lifted for this process.
class RKMODELBASE_EXPORT RkModelBaseSettings : public RkSettings, public RkSingleton<RkModelBaseSettings>
{
    Q_OBJECT

public:
    static const RkAngle outDefaultShadowAngle;
    // The start-up rule that replaces two older factory shadows.
    static constexpr int shadowFixStartupRule = 12131;

    RkModelBaseSettings();
    ~RkModelBaseSettings() override;

    RkAreaDecoration defaultAreaDecoration() const { return myDefaultDecoration; }
    void setDefaultAreaDecoration(const RkAreaDecoration& decoration);
    RkBorderConfig defaultBorderConfig() const { return myDefaultDecoration.borderConfig(); }
    RkShadowConfig defaultShadowConfig() const { return myDefaultDecoration.shadowConfig(); }
    void setDefaultBorderConfig(const RkBorderConfig& border);
    void setDefaultShadowConfig(const RkShadowConfig& shadow);

    RkAutoDecorationConfig currentAutoDecorationConfig() const { return myAutoDecoration; }
    void setCurrentAutoDecorationConfig(const RkAutoDecorationConfig& config);

    bool showQualityLight() const { return myShowQualityLight.value(); }

    bool releaseArtworkRestrictions() const { return myReleaseArtworkRestrictions; }
    void setReleaseArtworkRestrictions(bool release);

    static RkBorderConfig factoryBorderConfig();
    static RkShadowConfig factoryShadowConfig();
    static RkCornersConfiguration factoryCornersConfig();
    static double factoryAlpha();
    static RkAreaDecoration factoryDecoration();
    void resetFactoryDefaults(const RkAreaDecorationPart& parts);

    // Replaces the factory shadows of earlier versions by the current one,
    // keeping the user's on/off choice. Does not save.
    void fixShadowDefaults();

    void loadSettings();
    void saveSettings();
    void applyStartupRuleInternal(int rule) override;

public Q_SLOTS:
    void setShowQualityLight(bool show);
    void replaceDefaultAreaDecoration(const RkAreaDecoration& theDecoration,
                                      const RkAreaDecorationPart& theInterestingPart);

Q_SIGNALS:
    void showQualityLightChanged();

private:
    RkAreaDecoration readOlderDecorationKeys();

    RkAreaDecoration myDefaultDecoration;
    RkConfigItem<bool> myShowQualityLight;
    RkAutoDecorationConfig myAutoDecoration;
    RkAutoDecorationConfig myAutoDecorationDefault;
    bool myReleaseArtworkRestrictions = false;
};
