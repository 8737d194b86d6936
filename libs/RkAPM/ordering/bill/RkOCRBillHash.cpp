#include "RkOCRBillHash.h"

RkExpressTypeList RkOCRBillHash::possibleExpressTypes(const RkShippingGroupId& group) const
{
    const auto it = constFind(group);
    if (it == constEnd() || !it.value().isValid())
        return RkExpressTypeList();
    return it.value().possibleExpressTypes();
}

void RkOCRBillHash::markCouponAsDefective(const QString& code)
{
    const QList<RkShippingGroupId> groups = keys();
    for (const RkShippingGroupId& group : groups) {
        RkOCRBill bill = value(group);
        bill.markCouponAsDefective(code);
        insert(group, bill);
    }
}
