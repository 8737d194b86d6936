#pragma once

#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkMoney.h"
#include "RkOCRBillCouponImpl.h"

// A coupon that the order server applied to one bill: its code and the amount
// it took off.
class RKAPM_EXPORT RkOCRBillCoupon
{
public:
    RkOCRBillCoupon();
    RkOCRBillCoupon(const QString& code, const RkMoney& value);
    // A "coupon_sum" element: the value as text, the code as attribute.
    explicit RkOCRBillCoupon(const QDomElement& element);
    virtual ~RkOCRBillCoupon();
    RkOCRBillCoupon(const RkOCRBillCoupon&);
    RkOCRBillCoupon(RkOCRBillCoupon&&) noexcept;
    RkOCRBillCoupon& operator=(const RkOCRBillCoupon&);
    RkOCRBillCoupon& operator=(RkOCRBillCoupon&&) noexcept;

    bool isValid() const { return d->myValue.isValid(); }
    RkMoney value() const { return d->myValue; }
    QString code() const { return d->myCode; }
    bool isDefective() const { return d->myDefective; }
    void setValue(const RkMoney& value);
    void setDefective(bool defective);
    bool isUserCoupon() const { return !d->myCode.isEmpty(); }
    QString codeInQuotes() const;

    bool operator==(const RkOCRBillCoupon& other) const;
    bool operator!=(const RkOCRBillCoupon& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillCouponImpl> d;
};
