#pragma once

#include <QDebug>
#include <QList>
#include <initializer_list>

#include "RkAPMExport.h"
#include "RkPaymentMethod.h"

class RKAPM_EXPORT RkPaymentMethodList : public QList<RkPaymentMethod>
{
public:
    RkPaymentMethodList() = default;
    RkPaymentMethodList(const QList<RkPaymentMethod>& methods) : QList<RkPaymentMethod>(methods) {}
    RkPaymentMethodList(std::initializer_list<RkPaymentMethod> methods) : QList<RkPaymentMethod>(methods) {}
    virtual ~RkPaymentMethodList() = default;

    // The first method with that payment id, else an empty method.
    RkPaymentMethod paymentMethod(const RkPaymentId& id) const;
    bool containsBlockablePaymentMethod() const;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkPaymentMethodList& list);
