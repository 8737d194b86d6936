#include "RkPaymentClass.h"

RkPaymentClass::RkPaymentClass(const QString& text) : RkEnumWrapper(PaymentClass_PAY_METHOD)
{
    myValue = decodeCSV(text);
}

QString RkPaymentClass::dravoNodeName() const
{
    switch (myValue) {
    case PaymentClass_PAY_METHOD:
        return QStringLiteral("pay_methods");
    case PaymentClass_CREDIT_CARD:
        return QStringLiteral("credit_cards");
    case PaymentClass_ONLINE_TRANSFER:
        return QStringLiteral("online_transfer_methods");
    default:
        return QString();
    }
}

void RkPaymentClass::fillTable(Table* table) const
{
    table->insert(QStringLiteral("0"), PaymentClass_PAY_METHOD);
    table->insert(QStringLiteral("1"), PaymentClass_CREDIT_CARD);
    table->insert(QStringLiteral("9"), PaymentClass_ONLINE_TRANSFER);
    table->myDefaultEnum = PaymentClass_PAY_METHOD;
}
