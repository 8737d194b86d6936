#pragma once

#include <QHash>

#include "RkAPMExport.h"
#include "RkOCRBill.h"
#include "RkShippingGroupId.h"

class RKAPM_EXPORT RkOCRBillHash : public QHash<RkShippingGroupId, RkOCRBill>
{
public:
    RkOCRBillHash() = default;
    virtual ~RkOCRBillHash() = default;

    RkExpressTypeList possibleExpressTypes(const RkShippingGroupId& group) const;
    // Marks the code in every bill; bills copied out before keep their coupons.
    void markCouponAsDefective(const QString& code);
};
