#include "RkDiscountLimitSet.h"

#include <QList>

void RkDiscountLimitSet::removeAllNoneLevelZeroLimits()
{
    QList<RkDiscountLimit> collected;
    for (const RkDiscountLimit& limit : std::as_const(*this))
        if (limit.discountLevel() != 0)
            collected.append(limit);
    for (const RkDiscountLimit& limit : collected)
        remove(limit);
}

void RkDiscountLimitSet::removeZeroLimits()
{
    QList<RkDiscountLimit> openEnded;
    for (const RkDiscountLimit& limit : std::as_const(*this))
        if (limit.upperLimit() == -1)
            openEnded.append(limit);
    for (const RkDiscountLimit& candidate : openEnded) {
        bool redundant = false;
        for (const RkDiscountLimit& other : std::as_const(*this)) {
            if (other != candidate && other.discountModel() == candidate.discountModel()
                && other.lowerLimit() == candidate.lowerLimit()) {
                redundant = true;
                break;
            }
        }
        if (redundant)
            remove(candidate);
    }
}
