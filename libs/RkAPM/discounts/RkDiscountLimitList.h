#pragma once

#include <QList>

#include "RkAPMExport.h"
#include "RkDiscountLimit.h"

class RKAPM_EXPORT RkDiscountLimitList : public QList<RkDiscountLimit>
{
public:
    RkDiscountLimitList() = default;
    RkDiscountLimitList(const QList<RkDiscountLimit>& limits) : QList<RkDiscountLimit>(limits) {}

    // By model, level, lower limit, then upper limit (open-ended first).
    static bool lessThan(const RkDiscountLimit& a, const RkDiscountLimit& b);
    void sort();
    bool containsDiscountModel(const RkDiscountModel& model) const;
    int maxFotosInBasepackage() const;
    RkDiscountLimitList filterInherited() const;
};
