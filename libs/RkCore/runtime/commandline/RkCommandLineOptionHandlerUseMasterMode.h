#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"
#include "RkProgramOption.h"

// Option "programmode": the run option named by the first letter of the value.
class RKCORE_EXPORT RkCommandLineOptionHandlerUseMasterMode : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
    // The run option of the value's first letter, in either case; an unknown
    // letter or an empty value gives normal operation after a warning.
    RkProgramOption option(const QString& value) const;
};
