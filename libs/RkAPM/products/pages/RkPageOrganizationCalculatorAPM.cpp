#include "RkPageOrganizationCalculatorAPM.h"

#include "RkAPMDataBase.h"
#include "RkProductPrintFun.h"
#include "RkSingleton.h"

RkPageCountOrganization RkPageOrganizationCalculatorAPM::createPageOrganization(const RkProductType& productType)
{
    RkAPMDataBase* database = RkSingleton<RkAPMDataBase>::instance();
    const auto* product = dynamic_cast<const RkProductPrintFun*>(database->productAbstract(productType));
    if (!product)
        return RkPageCountOrganization();
    const QList<RkProductAbstract*> packages =
        database->findDependentProducts(product->articleId(), RkArticleClass(ArticleClassPagePackageAddOn));
    const bool fixed = packages.isEmpty() || !packages.first();
    return product->pageCountOrganization().clone(fixed);
}
