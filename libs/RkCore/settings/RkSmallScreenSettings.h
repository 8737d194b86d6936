#pragma once

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkDecision.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// The user's layout choices for small screens, per program.
class RKCORE_EXPORT RkSmallScreenSettings : public RkSettings, public RkSingleton<RkSmallScreenSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkSmallScreenSettings>;

public:
    RkDecision preferNavigationPaneSmall() const;
    // Changes the value in memory; saveSettings() stores it.
    void setPreferNavigationPaneSmall(const RkDecision& decision);
    RkDecision preferToolBoxRight() const;
    void setPreferToolBoxRight(const RkDecision& decision);

    void loadSettings();
    void saveSettings();

private:
    RkSmallScreenSettings();

    RkConfigItem<RkDecision> myPreferNavigationSmall;
    RkConfigItem<RkDecision> myPreferToolBoxRight;
};
