#include "RkLegacyProductTypeConfigRegistry.h"

#include "RkDirectoryConfig.h"
#include "RkProductTypeDescription.h"

RkLegacyProductTypeConfigRegistry::RkLegacyProductTypeConfigRegistry()
{
    load();
}

QList<QDir> RkLegacyProductTypeConfigRegistry::supervisedDirs() const
{
    return {QDir(RkDirectoryConfig::instance()->resource(QStringLiteral("products/legacy"), false))};
}

RkProductType RkLegacyProductTypeConfigRegistry::replacedByProduct(const RkProductType& productType) const
{
    return description(productType)->replacedByProduct();
}

RkXMLRewriterStrategy RkLegacyProductTypeConfigRegistry::conversionStrategy(const RkProductType& productType) const
{
    return description(productType)->conversionStrategy();
}
