#include "RkShipmentMethodList.h"

RkShipmentMethod RkShipmentMethodList::value(int id) const
{
    for (const RkShipmentMethod& method : *this)
        if (method.id() == id)
            return method;
    return RkShipmentMethod();
}

void RkShipmentMethodList::update(const QDomElement& shipmentMethods)
{
    clear();
    for (QDomElement child = shipmentMethods.firstChildElement(QStringLiteral("shipment_method")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("shipment_method"))) {
        RkShipmentMethod method(child);
        if (method.isValid())
            append(method);
    }
}
