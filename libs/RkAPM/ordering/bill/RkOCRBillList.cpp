#include "RkOCRBillList.h"

#include <algorithm>

RkOCRBillList RkOCRBillList::sortedByShippingGroupId() const
{
    RkOCRBillList result = *this;
    std::stable_sort(result.begin(), result.end(), &RkOCRBillList::lessThan);
    return result;
}

bool RkOCRBillList::lessThan(const RkOCRBill& a, const RkOCRBill& b)
{
    return a.shippingGroupId().id() < b.shippingGroupId().id();
}
