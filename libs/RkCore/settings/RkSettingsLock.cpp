#include "RkSettingsLock.h"

#include "RkSystemSettings.h"

RkSettingsLock::RkSettingsLock()
{
    RkSystemSettings::instance()->startSettings();
}

RkSettingsLock::~RkSettingsLock()
{
    RkSystemSettings::instance()->endSettings();
}
