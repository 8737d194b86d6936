#pragma once

#include "RkPaymentId.h"
#include "RkProductAbstract.h"

// The fee of a payment method.
class RKAPM_EXPORT RkProductPaymentMethodFee : public RkProductAbstract
{
public:
    explicit RkProductPaymentMethodFee(const QDomElement& element);

    RkPaymentId paymentId() const { return myPaymentId; }
    static const QString STR_PAY_METHOD_ID;

private:
    RkPaymentId myPaymentId;
};
