#pragma once

#include <QMap>

#include "RkProductRegistryFeesBase.h"

// The fees of shipment methods, by shipment-method id.
class RKAPM_EXPORT RkProductRegistryShipmentMethodFees : public RkProductRegistryFeesBase
{
public:
    RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const override;
    void registerProduct(const QDomElement& element, RkProductAbstract* product) override;
    void setProductsDeprecated() override { myFees.clear(); }
    QStringList xmlKeyWords() const override { return {QStringLiteral("shipment_method_fee")}; }

    RkProductAbstract* shipmentMethodFeeProduct(int shipmentMethodId) const;
    // The fee product's article id, 0 when the method has none.
    int idOfShipmentMethodFeeProduct(int shipmentMethodId) const;

private:
    QMap<int, RkProductAbstract*> myFees;
};
