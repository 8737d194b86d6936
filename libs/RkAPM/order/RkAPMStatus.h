#pragma once

#include <QHash>
#include <QString>

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkOrderSource.h"
#include "RkPaymentMethod.h"
#include "RkShipmentMethod.h"
#include "RkShippingGroupIdList.h"

// One order context: order source, payment and shipment method with their values.
class RKAPM_EXPORT RkAPMStatus
{
public:
    RkAPMStatus();

    bool operator==(const RkAPMStatus& other) const;
    bool operator!=(const RkAPMStatus& other) const { return !(*this == other); }

    RkOrderSource orderSource() const { return mySource; }
    RkInputSource inputSource() const { return mySource.inputSource(); }
    RkDeliveryType deliveryType() const { return mySource.deliveryType(); }
    RkPaymentMethod paymentMethod() const { return myPaymentMethod; }
    RkShipmentMethod shipmentMethod() const { return myShipmentMethod; }
    QHash<QString, QString> paymentAuthorizations() const { return myPaymentAuthorizations; }
    QHash<QString, QString> shipmentMethodValues() const { return myShipmentMethodValues; }
    RkAPMPriceKey priceKey() const { return RkAPMPriceKey(mySource); }

    void setPaymentMethod(const RkPaymentMethod& method) { myPaymentMethod = method; }
    void setShipmentMethod(const RkShipmentMethod& method) { myShipmentMethod = method; }
    void setPaymentAuthorization(const QHash<QString, QString>& values) { myPaymentAuthorizations = values; }
    void setShipmentMethodValues(const QHash<QString, QString>& values) { myShipmentMethodValues = values; }
    void setOrderSource(const RkOrderSource& source);
    void setPriceKey(const RkAPMPriceKey& key) { setOrderSource(key.orderSource()); }
    void setReasonableStartingPayment();
    void setReasonableStartingShipmentMethod();

    bool isPointOfSale() const { return mySource.isPointOfSale(); }
    bool isMailOrder() const { return mySource.isMailOrder(); }
    bool isOnlinePointOfSale() const { return mySource.isOnlinePointOfSale(); }
    bool isOnlineMailOrder() const { return mySource.isOnlineMailOrder(); }
    bool isCDPointOfSale() const { return mySource.isCDPointOfSale(); }
    bool isNetOrder() const { return mySource.inputSource().value() == InputSource_ONLINE; }
    bool differentShippingAddressPossible() const;
    bool hasOrderSource(const RkOrderSource& source) const { return mySource == source; }
    RkShippingGroupIdList shippingGroups() const;

private:
    RkOrderSource mySource;
    RkPaymentMethod myPaymentMethod;
    QHash<QString, QString> myPaymentAuthorizations;
    RkShipmentMethod myShipmentMethod;
    QHash<QString, QString> myShipmentMethodValues;
};
