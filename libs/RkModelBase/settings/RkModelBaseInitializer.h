#pragma once

#include "RkInitializerAbstract.h"
#include "RkModelBaseExport.h"

// Registers the library when it is loaded; adds the option "rar" and, at
// set-up, the configured-variant registry as a product checker.
class RKMODELBASE_EXPORT RkModelBaseInitializer : public RkInitializerAbstract
{
public:
    RkModelBaseInitializer();
    ~RkModelBaseInitializer() override;
    void addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser) override;
    void setup(RkInitializerOption option) override;
    void teardown() override;

    static RkModelBaseInitializer me;
};
