#include "RkConfiguredArticleVariantRegistryAPM.h"

#include "RkAPMDataBase.h"
#include "RkProductAbstract.h"

RkConfiguredArticleVariantList RkConfiguredArticleVariantRegistryAPM::variants(const RkArticleId& articleId,
                                                                               const RkProductType&,
                                                                               const RkPriceClass& priceClass) const
{
    RkAPMDataBase* database = RkAPMDataBase::instance();
    const RkProductAbstract* product = priceClass.isValid() ? database->findDependentProduct(articleId, priceClass)
                                                            : database->productAbstract(articleId);
    return product ? product->variants() : RkConfiguredArticleVariantList();
}
