#pragma once

#include <QSharedData>

#include "RkArticleId.h"
#include "RkMoney.h"
#include "RkDiscountModel.h"
#include "RkTransferModel.h"

class RkOCRBillTransferImpl : public QSharedData
{
public:
    RkArticleId myArticleId;
    RkTransferModel myTransferModel = RkTransferModel(TransferModel_UNKNOWN);
    RkMoney myPrice = RkMoney(0);
    RkDiscountModel myDiscountModel;
    int myDiscountLevel = 0;
};
