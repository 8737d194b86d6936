#include "RkShipmentMethodImpl.h"

bool RkShipmentMethodImpl::operator==(const RkShipmentMethodImpl& other) const
{
    return myId == other.myId && myName == other.myName && myPickupPointsAvailable == other.myPickupPointsAvailable
           && myAdditionalFieldIsRequired == other.myAdditionalFieldIsRequired
           && myAdditionalFieldPattern == other.myAdditionalFieldPattern
           && myAdditionalFieldKey == other.myAdditionalFieldKey && myAdditionalFieldName == other.myAdditionalFieldName
           && myRegistrationUrl == other.myRegistrationUrl;
}
