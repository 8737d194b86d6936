#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkPaymentMethodList.h"
#include "RkPermittedPayMethod.h"

class RKAPM_EXPORT RkPermittedPayMethodList : public QList<RkPermittedPayMethod>
{
public:
    RkPermittedPayMethodList() = default;
    // The "permitted_pay_methods" child of the given element.
    explicit RkPermittedPayMethodList(const QDomElement& content);
    virtual ~RkPermittedPayMethodList() = default;

    bool contains(const RkPaymentId& id) const;
    RkPermittedPayMethod value(const RkPaymentId& id) const;
    // The offered payment methods that the list permits, in the order of the
    // ordering details.
    RkPaymentMethodList toPaymentMethodList() const;
};
