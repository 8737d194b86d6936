#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "clearsettings": the run option that restores the factory settings,
// the same as "programmode" with the letter f.
class RKCORE_EXPORT RkCommandLineOptionHandlerClearAllSettings : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
