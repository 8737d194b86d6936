#include "RkProductPaymentMethodFee.h"

#include "RkXMLParser.h"

const QString RkProductPaymentMethodFee::STR_PAY_METHOD_ID = QStringLiteral("pay_method_id");

RkProductPaymentMethodFee::RkProductPaymentMethodFee(const QDomElement& element) : RkProductAbstract(element), myPaymentId(element.attribute(STR_PAY_METHOD_ID)) {}
