#include "RkDiscountLimitCache.h"

#include "RkAPMDataBase.h"

RkDiscountLimitCache::RkDiscountLimitCache()
{
    connect(RkAPMDataBase::instance(), &RkAPMDataBase::priceListUpdated, this, &RkDiscountLimitCache::clear,
            Qt::QueuedConnection);
}

RkDiscountLimitList RkDiscountLimitCache::discountLimits(const RkDiscountLimitListKey& key)
{
    const auto found = myLists.constFind(key);
    if (found != myLists.constEnd())
        return found.value();
    RkDiscountLimitSet limits = RkAPMDataBase::instance()->discountLimits(key);
    limits.removeZeroLimits();
    if (!key.showAllDiscountLimits())
        limits.removeAllNoneLevelZeroLimits();
    RkDiscountLimitList list(limits.values());
    list.sort();
    myLists.insert(key, list);
    return list;
}

void RkDiscountLimitCache::clear()
{
    myLists.clear();
}
