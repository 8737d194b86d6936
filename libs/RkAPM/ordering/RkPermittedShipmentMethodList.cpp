#include "RkPermittedShipmentMethodList.h"

RkPermittedShipmentMethodList::RkPermittedShipmentMethodList(const QDomElement& permittedPayMethod)
{
    const QDomElement methods = permittedPayMethod.firstChildElement(QStringLiteral("permitted_shipment_methods"));
    for (QDomElement child = methods.firstChildElement(QStringLiteral("permitted_shipment_method")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("permitted_shipment_method"))) {
        RkPermittedShipmentMethod method(child);
        if (method.isValid())
            append(method);
    }
}

bool RkPermittedShipmentMethodList::contains(int id) const
{
    for (const RkPermittedShipmentMethod& method : *this)
        if (method.id() == id)
            return true;
    return false;
}
