#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "verbose": the full debug log for this run.
class RKCORE_EXPORT RkCommandLineOptionHandlerVerbosity : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
