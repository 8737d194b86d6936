#pragma once

#include "RkCoreExport.h"

// Holds the settings lock of RkSystemSettings for its lifetime.
class RKCORE_EXPORT RkSettingsLock
{
public:
    RkSettingsLock();
    virtual ~RkSettingsLock();
    RkSettingsLock(const RkSettingsLock&) = delete;
    RkSettingsLock& operator=(const RkSettingsLock&) = delete;
};
