#include "RkConfiguredArticleVariantRegistryProductProperties.h"

#include "RkProductTypeConfigRegistry.h"

RkConfiguredArticleVariantList RkConfiguredArticleVariantRegistryProductProperties::variants(
    const RkArticleId&, const RkProductType& productType, const RkPriceClass& priceClass) const
{
    const RkProductTypeConfigRegistry* registry = RkSingleton<RkProductTypeConfigRegistry>::instance();
    const RkConfiguredArticleVariantList own = registry->variants(productType);
    if (!own.isEmpty())
        return own;
    return registry->variants(RkProductType::fromPriceClass(priceClass));
}
