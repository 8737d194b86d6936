#pragma once

#include <QSharedData>

#include "RkArticleId.h"
#include "RkMoney.h"

class RkOCRBillPaymentFeeImpl : public QSharedData
{
public:
    RkArticleId myArticleId;
    RkMoney myPrice = RkMoney(0);
};
