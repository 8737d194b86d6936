#pragma once

#include <QDomElement>

#include "RkAPMExport.h"
#include "RkPaymentId.h"
#include "RkPermittedShipmentMethodList.h"

// A payment method that the order server permits for a calculated order, with
// the shipment methods allowed with it.
class RKAPM_EXPORT RkPermittedPayMethod
{
public:
    RkPermittedPayMethod() = default;
    explicit RkPermittedPayMethod(const QDomElement& element);
    virtual ~RkPermittedPayMethod() = default;

    RkPaymentId type() const { return myPaymentId; }
    bool isValid() const { return myPaymentId.isValid(); }
    RkPermittedShipmentMethodList availableShipmentMethods() const { return myShipmentMethods; }
    bool operator==(const RkPermittedPayMethod& other) const;
    bool operator!=(const RkPermittedPayMethod& other) const { return !(*this == other); }

private:
    RkPaymentId myPaymentId;
    RkPermittedShipmentMethodList myShipmentMethods;
};
