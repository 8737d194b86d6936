#include "RkProductShipmentMethodFee.h"

#include "RkXMLParser.h"

const QString RkProductShipmentMethodFee::STR_SHIPPMENT_METHOD_ID = QStringLiteral("shipment_method_id");

RkProductShipmentMethodFee::RkProductShipmentMethodFee(const QDomElement& element) : RkProductAbstract(element), myShippingMethodId(RkXMLParser::intAttribute(element, STR_SHIPPMENT_METHOD_ID, -1)) {}
