#include "RkOCRBillCouponList.h"

#include <algorithm>

void RkOCRBillCouponList::readCoupons(const QDomElement& order)
{
    for (QDomElement child = order.firstChildElement(QStringLiteral("coupon_sum")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("coupon_sum"))) {
        RkOCRBillCoupon coupon(child);
        if (coupon.isValid())
            append(coupon);
    }
}

RkMoney RkOCRBillCouponList::totalValue() const
{
    RkMoney sum(0);
    for (const RkOCRBillCoupon& coupon : *this)
        sum += coupon.value();
    return sum;
}

void RkOCRBillCouponList::markCouponAsDefective(const QString& code)
{
    for (RkOCRBillCoupon& coupon : *this)
        if (coupon.code() == code)
            coupon.setDefective(true);
}

RkOCRBillCouponList RkOCRBillCouponList::filterDefective() const
{
    RkOCRBillCouponList result;
    for (const RkOCRBillCoupon& coupon : *this)
        if (!coupon.isDefective() && coupon.value().amount() > 0)
            result.append(coupon);
    return result;
}

RkOCRBillCouponList RkOCRBillCouponList::filterUserCoupons() const
{
    RkOCRBillCouponList result;
    for (const RkOCRBillCoupon& coupon : *this)
        if (coupon.isUserCoupon())
            result.append(coupon);
    return result;
}

RkOCRBillCouponList& RkOCRBillCouponList::unite(const RkOCRBillCouponList& other)
{
    const RkOCRBillCouponList source = other; // other may be this list
    for (const RkOCRBillCoupon& coupon : source) {
        auto it = std::find_if(begin(), end(),
                               [&](const RkOCRBillCoupon& mine) { return mine.code() == coupon.code(); });
        if (it == end()) {
            append(coupon);
        } else {
            RkMoney sum = coupon.value();
            sum += it->value();
            it->setValue(sum);
        }
    }
    return *this;
}
