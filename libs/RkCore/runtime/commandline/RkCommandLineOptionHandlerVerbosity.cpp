#include "RkCommandLineOptionHandlerVerbosity.h"

#include "RkGeneralSettings.h"

void RkCommandLineOptionHandlerVerbosity::optionUsed(const QString&)
{
    RkGeneralSettings::instance()->setVerbose(true);
}
