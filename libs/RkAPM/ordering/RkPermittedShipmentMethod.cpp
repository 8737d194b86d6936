#include "RkPermittedShipmentMethod.h"

#include "RkXMLParser.h"

RkPermittedShipmentMethod::RkPermittedShipmentMethod(const QDomElement& element)
    : myId(RkXMLParser::intAttribute(element, QStringLiteral("id"), -1)),
      myExpressable(RkXMLParser::boolAttribute(element, QStringLiteral("express_available"), false))
{
}
