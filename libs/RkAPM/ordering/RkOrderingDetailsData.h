#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkClientStrategyException.h"
#include "RkDiscountModel.h"
#include "RkOrderSource.h"
#include "RkPasswordPolicy.h"
#include "RkPaymentClass.h"
#include "RkPaymentId.h"
#include "RkPaymentMethodList.h"
#include "RkShipmentMethodList.h"
#include "RkShippingGroupsTransferCalculationModel.h"
#include "RkShippingGroupsTransmitModel.h"

// One complete reading of the ordering details. Built by an update and never
// changed once published, so readers need no lock beyond taking the pointer.
class RKAPM_EXPORT RkOrderingDetailsData
{
public:
    QMap<RkPaymentClass, QSharedPointer<const RkPaymentMethodList>> myPaymentMethods;
    QMap<RkOrderSource, QList<RkPaymentId>> myPermittedPayments;
    QMap<RkDiscountModel, QString> mySingleDescriptions;
    QMap<RkDiscountModel, QString> myGroupDescriptions;
    QString myCurrency;
    QString mySecondaryCurrency;
    double mySecondaryCurrencyFactor = 1.0;
    bool myRequiresDOI = false;
    bool myRequiresAddressCheck = false;
    bool myRequiresSalesTaxCheck = false;
    int myDefaultSellingPages = 0;
    RkClientStrategyException myClientStrategyException;
    RkShipmentMethodList myShipmentMethods;
    RkShippingGroupsTransferCalculationModel myTransferCalculationModel;
    RkShippingGroupsTransmitModel myTransmitModel;
    int myMaxNumberOfCoupons = 0;
    int myMaxNumberOfDiscountCoupons = 0;
    RkPasswordPolicy myPasswordPolicy;
    bool myOrderingDisabled = false;
};
