#pragma once

#include "RkCoreExport.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// Accessibility settings; the widget library creates and saves them.
class RKCORE_EXPORT RkA11ySettings : public RkSettings, public RkSingleton<RkA11ySettings>
{
    Q_OBJECT
    friend class RkSingleton<RkA11ySettings>;

public:
    void loadSettings();
    void saveSettings();

private:
    RkA11ySettings();
};
