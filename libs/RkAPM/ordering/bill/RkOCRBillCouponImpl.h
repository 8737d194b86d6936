#pragma once

#include <QSharedData>
#include <QString>

#include "RkMoney.h"

class RkOCRBillCouponImpl : public QSharedData
{
public:
    RkMoney myValue = RkMoney(-1);
    QString myCode;
    bool myDefective = false;
};
