#pragma once

#include <QHash>
#include <QSharedData>

#include "RkAPMShippingDate.h"
#include "RkExpressType.h"
#include "RkMoney.h"
#include "RkOCRBillCouponList.h"
#include "RkOCRBillExpressFee.h"
#include "RkOCRBillPaymentFee.h"
#include "RkOCRBillPositionList.h"
#include "RkOCRBillShipmentFee.h"
#include "RkOCRBillTransfer.h"
#include "RkShippingGroupId.h"

class RkOCRBillImpl : public QSharedData
{
public:
    RkShippingGroupId myShippingGroupId = RkShippingGroupId(-1);
    RkMoney myBillSum = RkMoney(0);
    RkMoney mySalesTax = RkMoney(-1);
    RkMoney myProvincialSalesTax = RkMoney(-1);
    RkOCRBillExpressFee myExpressFee;
    RkOCRBillPaymentFee myPaymentFee;
    RkOCRBillShipmentFee myShipmentFee;
    RkOCRBillTransfer myTransfer;
    RkOCRBillPositionList myPositions;
    RkOCRBillCouponList myCoupons;
    QHash<RkExpressType, RkAPMShippingDate> myShippingDates;
};
