#pragma once

#include "RkAPMExport.h"
#include "RkConfiguredArticleVariantRegistryAbstract.h"

// The variants the database's products offer.
class RKAPM_EXPORT RkConfiguredArticleVariantRegistryAPM : public RkConfiguredArticleVariantRegistryAbstract
{
public:
    int type() const override { return 1; }
    RkConfiguredArticleVariantList variants(const RkArticleId& articleId, const RkProductType& productType,
                                            const RkPriceClass& priceClass) const override;
};
