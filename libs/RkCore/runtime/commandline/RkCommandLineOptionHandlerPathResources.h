#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "resources": the resource folder of this run, when it exists.
class RKCORE_EXPORT RkCommandLineOptionHandlerPathResources : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
