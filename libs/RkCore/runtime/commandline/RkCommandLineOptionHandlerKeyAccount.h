#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "keyaccount": the retail-partner number of this run, unless the
// installation serves many partners. The configuration file stays as it is.
class RKCORE_EXPORT RkCommandLineOptionHandlerKeyAccount : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
