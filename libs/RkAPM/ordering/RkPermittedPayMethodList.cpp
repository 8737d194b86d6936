#include "RkPermittedPayMethodList.h"

#include "RkOrderingDetails.h"
#include "RkSingleton.h"

RkPermittedPayMethodList::RkPermittedPayMethodList(const QDomElement& content)
{
    const QDomElement methods = content.firstChildElement(QStringLiteral("permitted_pay_methods"));
    for (QDomElement child = methods.firstChildElement(QStringLiteral("permitted_pay_method")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("permitted_pay_method"))) {
        RkPermittedPayMethod method(child);
        if (method.isValid())
            append(method);
    }
}

bool RkPermittedPayMethodList::contains(const RkPaymentId& id) const
{
    for (const RkPermittedPayMethod& method : *this)
        if (method.type() == id)
            return true;
    return false;
}

RkPermittedPayMethod RkPermittedPayMethodList::value(const RkPaymentId& id) const
{
    for (const RkPermittedPayMethod& method : *this)
        if (method.type() == id)
            return method;
    return RkPermittedPayMethod();
}

RkPaymentMethodList RkPermittedPayMethodList::toPaymentMethodList() const
{
    RkPaymentMethodList result;
    const RkPaymentMethodList offered = RkSingleton<RkOrderingDetails>::instance()->paymentMethods();
    for (const RkPaymentMethod& method : offered)
        if (contains(method.paymentId()))
            result.append(method);
    return result;
}
