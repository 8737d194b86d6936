#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkEmptyMeansAllSet.h"
#include "RkEnumWrapper.h"

enum RkPaymentClassEnum : int {
    PaymentClass_NONE = 0,
    PaymentClass_CREDIT_CARD = 1,
    PaymentClass_PAY_METHOD = 2,
    PaymentClass_ONLINE_TRANSFER = 4,
};

// The list of the ordering details in which a payment method stands.
class RKAPM_EXPORT RkPaymentClass : public RkEnumWrapper<RkPaymentClassEnum>
{
public:
    RkPaymentClass(RkPaymentClassEnum value = PaymentClass_NONE) : RkEnumWrapper(value) {}
    explicit RkPaymentClass(const QString& text);

    // Credit cards and online transfers: the choices behind one generic id.
    bool isMetaClass() const { return (int(myValue) & 5) != 0; }
    // The element of the ordering details that lists this class.
    QString dravoNodeName() const;

    void fillTable(Table* table) const override;
};
