#include "RkDiscountLimitList.h"

#include <algorithm>

bool RkDiscountLimitList::lessThan(const RkDiscountLimit& a, const RkDiscountLimit& b)
{
    const int modelA = int(a.discountModel().value());
    const int modelB = int(b.discountModel().value());
    if (modelA != modelB)
        return modelA < modelB;
    if (a.discountLevel() != b.discountLevel())
        return a.discountLevel() < b.discountLevel();
    if (a.lowerLimit() != b.lowerLimit())
        return a.lowerLimit() < b.lowerLimit();
    return a.upperLimit() < b.upperLimit();
}

void RkDiscountLimitList::sort()
{
    std::sort(begin(), end(), &RkDiscountLimitList::lessThan);
}

bool RkDiscountLimitList::containsDiscountModel(const RkDiscountModel& model) const
{
    return std::any_of(begin(), end(),
                       [&model](const RkDiscountLimit& limit) { return limit.discountModel() == model; });
}

int RkDiscountLimitList::maxFotosInBasepackage() const
{
    for (const RkDiscountLimit& limit : *this)
        if (limit.discountModel() == DiscountModel_FOTO_BASE_PACKAGE && limit.discountLevel() == 1)
            return limit.upperLimit();
    return 0;
}

RkDiscountLimitList RkDiscountLimitList::filterInherited() const
{
    RkDiscountLimitList result;
    for (const RkDiscountLimit& limit : *this)
        if (limit.discountModel() != DiscountModel_INHERITED)
            result.append(limit);
    return result;
}
