#pragma once

#include "RkAPMExport.h"
#include "RkInitializerAbstract.h"

// Registers the library when it is loaded; its set-up creates the order
// status, the database and the ordering details and installs the library's
// page-organisation calculator and product checker.
class RKAPM_EXPORT RkAPMInitializer : public RkInitializerAbstract
{
public:
    RkAPMInitializer();
    void setup(RkInitializerOption option) override;
    void teardown() override;

    static RkAPMInitializer me;
};
