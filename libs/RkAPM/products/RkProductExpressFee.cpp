#include "RkProductExpressFee.h"

#include "RkXMLParser.h"

const QString RkProductExpressFee::STR_EXPRESS = QStringLiteral("express_id");

RkProductExpressFee::RkProductExpressFee(const QDomElement& element) : RkProductAbstract(element), myExpressType(element.attribute(STR_EXPRESS)) {}
