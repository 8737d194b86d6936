#include "RkPermittedPayMethod.h"

#include "RkXMLParser.h"

RkPermittedPayMethod::RkPermittedPayMethod(const QDomElement& element)
    : myPaymentId(RkXMLParser::intAttribute(element, QStringLiteral("id"), -1)), myShipmentMethods(element)
{
}

bool RkPermittedPayMethod::operator==(const RkPermittedPayMethod& other) const
{
    if (myPaymentId != other.myPaymentId || myShipmentMethods.size() != other.myShipmentMethods.size())
        return false;
    for (qsizetype i = 0; i < myShipmentMethods.size(); ++i)
        if (myShipmentMethods.at(i) != other.myShipmentMethods.at(i))
            return false;
    return true;
}
