#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// The editor's option "suppressLoadWarnings": warnings met while loading a
// project are withheld from the user in this run.
class RKCORE_EXPORT RkCommandLineOptionHandlerSuppressLoadWarnings : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
