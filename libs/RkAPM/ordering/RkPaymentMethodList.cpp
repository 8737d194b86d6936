#include "RkPaymentMethodList.h"

RkPaymentMethod RkPaymentMethodList::paymentMethod(const RkPaymentId& id) const
{
    for (const RkPaymentMethod& method : *this)
        if (method.paymentId() == id)
            return method;
    return RkPaymentMethod();
}

bool RkPaymentMethodList::containsBlockablePaymentMethod() const
{
    for (const RkPaymentMethod& method : *this)
        if (method.isBlockable())
            return true;
    return false;
}

QDebug operator<<(QDebug debug, const RkPaymentMethodList& list)
{
    for (const RkPaymentMethod& method : list)
        debug << method << "\n";
    return debug;
}
