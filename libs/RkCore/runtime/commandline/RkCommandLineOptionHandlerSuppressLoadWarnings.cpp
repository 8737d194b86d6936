#include "RkCommandLineOptionHandlerSuppressLoadWarnings.h"

#include "RkGeneralSettings.h"

void RkCommandLineOptionHandlerSuppressLoadWarnings::optionUsed(const QString&)
{
    RkGeneralSettings::instance()->setSuppressLoadWarnings(true);
}
