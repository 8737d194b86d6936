#pragma once

#include <QList>
#include <QSharedData>

#include "RkArticleId.h"
#include "RkDiscountModel.h"
#include "RkMoney.h"
#include "RkOCRBillPositionPart.h"

class RkOCRBillPositionImpl : public QSharedData
{
public:
    int myOrderPositionId = -1;
    RkArticleId myArticleId;
    int myQuantity = 0;
    int myNumberOfFotos = 0;
    int myMaxNumberOfFotos = 0;
    RkMoney myPrice = RkMoney(0);
    RkMoney myTotalPrice = RkMoney(-1);
    RkDiscountModel myDiscountModel;
    int myDiscountLevel = 0;
    RkMoney myTransferBasePrice = RkMoney(-1);
    RkMoney myTransferUnitPrice = RkMoney(-1);
    // Counted by every copy together: the order processing consumes through
    // const copies.
    mutable int myUsedQuantity = 0;
    QList<RkOCRBillPositionPart> myParts;
};
