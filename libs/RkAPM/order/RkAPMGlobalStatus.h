#pragma once

#include <QObject>

#include "RkAPMExport.h"
#include "RkAPMStatus.h"
#include "RkSingleton.h"

// The order context of the running program.
class RKAPM_EXPORT RkAPMGlobalStatus : public QObject, public RkSingleton<RkAPMGlobalStatus>
{
    Q_OBJECT
    friend class RkSingleton<RkAPMGlobalStatus>;

public:
    RkAPMStatus status() const { return myStatus; }
    RkOrderSource orderSource() const { return myStatus.orderSource(); }
    RkInputSource inputSource() const { return myStatus.inputSource(); }
    RkDeliveryType deliveryType() const { return myStatus.deliveryType(); }
    RkPaymentMethod paymentMethod() const { return myStatus.paymentMethod(); }
    RkAPMPriceKey priceKey() const { return myStatus.priceKey(); }

    void setPaymentMethod(const RkPaymentMethod& method) { myStatus.setPaymentMethod(method); }
    void setReasonableStartingPayment() { myStatus.setReasonableStartingPayment(); }
    void setReasonableStartingShipmentMethod() { myStatus.setReasonableStartingShipmentMethod(); }
    void initOrderSource(const RkOrderSource& candidate);
    void initOrderSource() { initOrderSource(myStatus.orderSource()); }

public Q_SLOTS:
    void setOrderSource(const RkOrderSource& theNewOrderSource);
    void setPriceKey(const RkAPMPriceKey& theKey);

Q_SIGNALS:
    void orderSourceChanged(const RkOrderSource& theNewOrderSource);

protected:
    RkAPMGlobalStatus();

private:
    RkAPMStatus myStatus;
};
