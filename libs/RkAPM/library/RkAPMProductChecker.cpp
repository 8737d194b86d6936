#include "RkAPMProductChecker.h"

#include "RkAPMDataBase.h"
#include "RkProductAbstract.h"

bool RkAPMProductChecker::isValid(const RkProductType& productType)
{
    const RkProductAbstract* product = RkAPMDataBase::instance()->productAbstract(productType);
    if (!product || product->isDeprecated())
        return false;
    const RkMoney price = product->minPrice(true);
    return price.isValid() && price.hasPrice();
}
