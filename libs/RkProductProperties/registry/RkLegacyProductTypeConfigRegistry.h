#pragma once

#include "RkProductTypeConfigRegistryAbstract.h"
#include "RkSingleton.h"
#include "RkXMLRewriterStrategy.h"

// The discontinued product types: by which product each is replaced and how
// its projects are converted.
class RKPRODUCTPROPERTIES_EXPORT RkLegacyProductTypeConfigRegistry
    : public RkProductTypeConfigRegistryAbstract,
      public RkSingleton<RkLegacyProductTypeConfigRegistry>
{
    friend class RkSingleton<RkLegacyProductTypeConfigRegistry>;

public:
    QList<QDir> supervisedDirs() const override;
    RkProductType replacedByProduct(const RkProductType& productType) const;
    RkXMLRewriterStrategy conversionStrategy(const RkProductType& productType) const;

protected:
    RkLegacyProductTypeConfigRegistry();
};
