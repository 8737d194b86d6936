#pragma once

#include "RkXMLParser.h"
#include "RkProductAbstract.h"

// The fee of a shipment method.
class RKAPM_EXPORT RkProductShipmentMethodFee : public RkProductAbstract
{
public:
    explicit RkProductShipmentMethodFee(const QDomElement& element);

    int shippingMethodId() const { return myShippingMethodId; }
    static const QString STR_SHIPPMENT_METHOD_ID;

private:
    int myShippingMethodId;
};
