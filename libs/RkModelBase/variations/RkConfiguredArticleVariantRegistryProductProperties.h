#pragma once

#include "RkConfiguredArticleVariantRegistryAbstract.h"
#include "RkModelBaseExport.h"

// The configured variants that the product descriptions give a product type.
class RKMODELBASE_EXPORT RkConfiguredArticleVariantRegistryProductProperties
    : public RkConfiguredArticleVariantRegistryAbstract
{
public:
    int type() const override { return 2; }
    // The article id plays no part; without variants of its own the product
    // type of the price class's name is asked.
    RkConfiguredArticleVariantList variants(const RkArticleId& articleId, const RkProductType& productType,
                                            const RkPriceClass& priceClass) const override;
};
