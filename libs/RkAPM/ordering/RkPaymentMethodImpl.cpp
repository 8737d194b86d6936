#include "RkPaymentMethodImpl.h"

bool RkPaymentMethodImpl::operator==(const RkPaymentMethodImpl& other) const
{
    return myName == other.myName && myBrand == other.myBrand && myBlockable == other.myBlockable
           && myFormBasedPayment == other.myFormBasedPayment && myShow2FactorHint == other.myShow2FactorHint
           && myAllowsFormBasedPaymentRetry == other.myAllowsFormBasedPaymentRetry
           && myAllowsDifferentShippingAddress == other.myAllowsDifferentShippingAddress
           && myNeedsPassword == other.myNeedsPassword && myEWallet == other.myEWallet && myId == other.myId
           && myAuthorizations == other.myAuthorizations && myShowBillingAddress == other.myShowBillingAddress
           && myPayClass == other.myPayClass;
}
