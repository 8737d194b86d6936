#include "RkCommandLineOptionHandlerCrashThisApp.h"

#include <QtGlobal>

void RkCommandLineOptionHandlerCrashThisApp::optionUsed(const QString&)
{
    qFatal("Forcierter Crash durch Startoption");
}
