#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkShipmentMethod.h"

// The shipment methods of the ordering details, in document order.
class RKAPM_EXPORT RkShipmentMethodList : public QList<RkShipmentMethod>
{
public:
    RkShipmentMethodList() = default;
    RkShipmentMethodList(const QList<RkShipmentMethod>& methods) : QList<RkShipmentMethod>(methods) {}

    RkShipmentMethod value(int id) const;
    RkShipmentMethod defaultShipmentMethod() const { return value(0); }
    // Replaces the list with the valid methods of a "shipment_methods" element.
    void update(const QDomElement& shipmentMethods);
};
