#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "fatal": ends the program at once through a fatal message.
class RKCORE_EXPORT RkCommandLineOptionHandlerCrashThisApp : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
