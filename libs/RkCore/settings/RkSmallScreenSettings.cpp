#include "RkSmallScreenSettings.h"

#include "RkSettingsLock.h"

RkSmallScreenSettings::RkSmallScreenSettings()
    : myPreferNavigationSmall(QStringLiteral("PreferNavigationSmall"), RkDecision(UNDECIDED), true),
      myPreferToolBoxRight(QStringLiteral("PreferToolBoxRight"), RkDecision(UNDECIDED), true)
{
    loadSettings();
}

RkDecision RkSmallScreenSettings::preferNavigationPaneSmall() const
{
    return myPreferNavigationSmall.value();
}

void RkSmallScreenSettings::setPreferNavigationPaneSmall(const RkDecision& decision)
{
    myPreferNavigationSmall.setValue(decision);
}

RkDecision RkSmallScreenSettings::preferToolBoxRight() const
{
    return myPreferToolBoxRight.value();
}

void RkSmallScreenSettings::setPreferToolBoxRight(const RkDecision& decision)
{
    myPreferToolBoxRight.setValue(decision);
}

void RkSmallScreenSettings::loadSettings()
{
    RkSettingsLock lock;
    load(&myPreferNavigationSmall);
    load(&myPreferToolBoxRight);
}

void RkSmallScreenSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myPreferNavigationSmall);
    save(myPreferToolBoxRight);
}
