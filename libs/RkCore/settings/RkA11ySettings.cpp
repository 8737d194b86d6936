#include "RkA11ySettings.h"

#include "RkSettingsLock.h"

RkA11ySettings::RkA11ySettings()
{
    loadSettings();
}

void RkA11ySettings::loadSettings()
{
    RkSettingsLock lock;
}

void RkA11ySettings::saveSettings()
{
    RkSettingsLock lock;
}
