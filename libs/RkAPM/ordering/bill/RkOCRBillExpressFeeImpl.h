#pragma once

#include <QSharedData>

#include "RkArticleId.h"
#include "RkMoney.h"
#include "RkDiscountModel.h"

class RkOCRBillExpressFeeImpl : public QSharedData
{
public:
    RkArticleId myArticleId;
    RkMoney myPrice = RkMoney(0);
    RkDiscountModel myDiscountModel;
    int myDiscountLevel = 0;
};
