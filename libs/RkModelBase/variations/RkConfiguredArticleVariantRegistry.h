#pragma once

#include "RkConfiguredArticleVariantList.h"
#include "RkModelBaseExport.h"
#include "RkPriceClass.h"
#include "RkProductChecker.h"
#include "RkSingleton.h"

class RkArticleId;
class RkConfiguredArticleVariantRegistryAbstract;

// The configured variants of an article (cover colours, box styles, ...): the
// article database's, completed by what the product descriptions say about
// them. As a product checker it answers whether an article offers a box style.
class RKMODELBASE_EXPORT RkConfiguredArticleVariantRegistry : public RkSingleton<RkConfiguredArticleVariantRegistry>,
                                                              public RkProductChecker
{
public:
    RkConfiguredArticleVariantRegistry();
    ~RkConfiguredArticleVariantRegistry() override;

    RkConfiguredArticleVariantList variants(const RkArticleId& articleId, const RkProductType& productType,
                                            const RkPriceClass& priceClass) const;

    bool isValid(const RkProductType& productType) override;
    RkProductCheckerType type() const override;
    bool isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants) override;

private:
    RkConfiguredArticleVariantRegistryAbstract* myProductProperties;
    RkConfiguredArticleVariantRegistryAbstract* myAPM;
};
