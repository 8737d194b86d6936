#include "RkProductRegistryShipmentMethodFees.h"

#include "RkProductAbstract.h"
#include "RkXMLParser.h"

RkProductAbstract* RkProductRegistryShipmentMethodFees::productWithArticleID(const RkArticleId& articleId) const
{
    for (RkProductAbstract* product : myFees)
        if (product->articleId() == articleId)
            return product;
    return nullptr;
}

void RkProductRegistryShipmentMethodFees::registerProduct(const QDomElement& element, RkProductAbstract* product)
{
    keep(product);
    myFees.insert(RkXMLParser::intAttribute(element, QStringLiteral("shipment_method_id"), -1), product);
}

RkProductAbstract* RkProductRegistryShipmentMethodFees::shipmentMethodFeeProduct(int shipmentMethodId) const
{
    return myFees.value(shipmentMethodId, nullptr);
}

int RkProductRegistryShipmentMethodFees::idOfShipmentMethodFeeProduct(int shipmentMethodId) const
{
    const RkProductAbstract* product = shipmentMethodFeeProduct(shipmentMethodId);
    return product ? product->articleId().id() : 0;
}
