#pragma once

#include <QSet>

#include "RkAPMExport.h"
#include "RkDiscountLimit.h"

class RKAPM_EXPORT RkDiscountLimitSet : public QSet<RkDiscountLimit>
{
public:
    RkDiscountLimitSet() = default;
    RkDiscountLimitSet(const QSet<RkDiscountLimit>& limits) : QSet<RkDiscountLimit>(limits) {}

    void removeAllNoneLevelZeroLimits();
    // Drops an open-ended limit when another limit of its model starts at the same count.
    void removeZeroLimits();
};
