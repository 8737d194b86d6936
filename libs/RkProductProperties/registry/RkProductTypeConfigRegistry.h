#pragma once

#include "RkProductTypeConfigRegistryAbstract.h"
#include "RkSingleton.h"

// The product types that can be designed and ordered. Also the product checker
// of kind 4: a product type exists when a valid description is registered.
class RKPRODUCTPROPERTIES_EXPORT RkProductTypeConfigRegistry : public RkProductTypeConfigRegistryAbstract,
                                                               public RkSingleton<RkProductTypeConfigRegistry>
{
    friend class RkSingleton<RkProductTypeConfigRegistry>;

public:
    // The writable "products" folder first, so that its descriptions win.
    QList<QDir> supervisedDirs() const override;

protected:
    RkProductTypeConfigRegistry();
};
