#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkOCRBillCoupon.h"

class RKAPM_EXPORT RkOCRBillCouponList : public QList<RkOCRBillCoupon>
{
public:
    RkOCRBillCouponList() = default;
    RkOCRBillCouponList(const QList<RkOCRBillCoupon>& coupons) : QList<RkOCRBillCoupon>(coupons) {}
    virtual ~RkOCRBillCouponList() = default;

    // Appends the valid coupons of the element's "coupon_sum" children.
    void readCoupons(const QDomElement& order);
    RkMoney totalValue() const;
    void markCouponAsDefective(const QString& code);
    RkOCRBillCouponList filterDefective() const;
    RkOCRBillCouponList filterUserCoupons() const;
    // Coupons of one code become one coupon with the sum of their values.
    RkOCRBillCouponList& unite(const RkOCRBillCouponList& other);
};
