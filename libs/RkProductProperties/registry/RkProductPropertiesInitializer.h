#pragma once

#include "RkInitializerAbstract.h"
#include "RkProductPropertiesExport.h"

// Registers the library with the initialiser registry when it is loaded; its
// set-up makes the product-type registry a product checker.
class RKPRODUCTPROPERTIES_EXPORT RkProductPropertiesInitializer : public RkInitializerAbstract
{
public:
    RkProductPropertiesInitializer();
    void setup(RkInitializerOption option) override;
    void teardown() override;
};
