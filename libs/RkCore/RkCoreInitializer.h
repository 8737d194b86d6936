#pragma once

#include "RkCoreExport.h"
#include "RkInitializerAbstract.h"

// The core library's initialiser; its static object registers first of all.
class RKCORE_EXPORT RkCoreInitializer : public RkInitializerAbstract
{
public:
    RkCoreInitializer();
    void addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser) override;
    void setup(RkInitializerOption option) override;
    void teardown() override;
};
