#include "RkCommandLineOptionHandlerClearAllSettings.h"

#include "RkBasisSettings.h"

void RkCommandLineOptionHandlerClearAllSettings::optionUsed(const QString&)
{
    RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_RESTORE_FACTORY_SETTINGS);
}
