#include "RkAPMStatus.h"

#include "RkAPMShippingGroupManager.h"
#include "RkOrderingDetails.h"

RkAPMStatus::RkAPMStatus() : mySource(RkOrderSource::onlineMailOrder())
{
    myPaymentMethod = RkOrderingDetails::instance()->paymentMethod(mySource, RkPaymentId(3), QString());
}

bool RkAPMStatus::operator==(const RkAPMStatus& other) const
{
    return mySource == other.mySource && myPaymentMethod == other.myPaymentMethod
        && myPaymentAuthorizations == other.myPaymentAuthorizations && myShipmentMethod == other.myShipmentMethod
        && myShipmentMethodValues == other.myShipmentMethodValues;
}

void RkAPMStatus::setOrderSource(const RkOrderSource& source)
{
    if (source == mySource)
        return;
    const RkDeliveryType previous = mySource.deliveryType();
    mySource = source;
    if (previous != source.deliveryType())
        setReasonableStartingPayment();
}

void RkAPMStatus::setReasonableStartingPayment()
{
    myPaymentMethod = RkOrderingDetails::instance()->reasonableStartingPayment(mySource, myPaymentMethod);
}

void RkAPMStatus::setReasonableStartingShipmentMethod()
{
    myShipmentMethod = RkOrderingDetails::instance()->reasonableStartingShipmentMethod(mySource, myShipmentMethod);
}

bool RkAPMStatus::differentShippingAddressPossible() const
{
    return mySource.isMailOrder() && myPaymentMethod.allowsDifferentShippingAddress();
}

RkShippingGroupIdList RkAPMStatus::shippingGroups() const
{
    return RkAPMShippingGroupManager::instance()->shippingGroupIDs();
}
