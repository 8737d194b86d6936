#pragma once

#include <QDomElement>

#include "RkAPMExport.h"

// A shipment method that the order server permits with one payment method.
class RKAPM_EXPORT RkPermittedShipmentMethod
{
public:
    RkPermittedShipmentMethod() = default;
    explicit RkPermittedShipmentMethod(const QDomElement& element);
    virtual ~RkPermittedShipmentMethod() = default;

    int id() const { return myId; }
    bool isExpressable() const { return myExpressable; }
    bool isValid() const { return myId != -1; }
    bool operator==(const RkPermittedShipmentMethod& other) const { return myId == other.myId; }
    bool operator!=(const RkPermittedShipmentMethod& other) const { return myId != other.myId; }

private:
    int myId = -1;
    bool myExpressable = false;
};
