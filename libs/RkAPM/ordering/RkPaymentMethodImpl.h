#pragma once

#include <QHash>
#include <QSharedData>
#include <QString>

#include "RkAPMExport.h"
#include "RkAddressLayoutType.h"
#include "RkPaymentClass.h"

// The data of one payment method as the ordering details describe it.
class RKAPM_EXPORT RkPaymentMethodImpl : public QSharedData
{
public:
    bool operator==(const RkPaymentMethodImpl& other) const;

    QString myName;
    QString myBrand;
    bool myBlockable = false;
    bool myFormBasedPayment = false;
    bool myShow2FactorHint = false;
    bool myAllowsFormBasedPaymentRetry = true;
    bool myAllowsDifferentShippingAddress = false;
    bool myNeedsPassword = false;
    bool myEWallet = false;
    int myId = -1;
    QHash<RkAddressLayoutType, QString> myAuthorizations;
    bool myShowBillingAddress = false;
    RkPaymentClass myPayClass;
};
