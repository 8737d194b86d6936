#pragma once

#include <QSharedData>

#include "RkArticleId.h"
#include "RkMoney.h"

class RkOCRBillPositionPartImpl : public QSharedData
{
public:
    int myOrderPartId = -1;
    RkArticleId myArticleId;
    int myQuantity = 0;
    RkMoney myPrice = RkMoney(0);
    // Counted by every copy together: the order processing consumes through
    // const copies.
    mutable int myUsedQuantity = 0;
};
