#pragma once

#include "RkCoreExport.h"
#include "RkInitializerOption.h"

class RkCommandLineParserAbstract;

// One library's contribution to start-up and shut-down.
class RKCORE_EXPORT RkInitializerAbstract
{
public:
    virtual ~RkInitializerAbstract();
    virtual void addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser);
    virtual void setup(RkInitializerOption option) = 0;
    virtual void teardown() = 0;
};
