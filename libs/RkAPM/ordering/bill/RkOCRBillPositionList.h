#pragma once

#include <QList>

#include "RkAPMExport.h"
#include "RkOCRBillPosition.h"

class RKAPM_EXPORT RkOCRBillPositionList : public QList<RkOCRBillPosition>
{
public:
    RkOCRBillPositionList() = default;
    RkOCRBillPositionList(const QList<RkOCRBillPosition>& positions) : QList<RkOCRBillPosition>(positions) {}

    // The positions' prices, not multiplied by their quantities.
    RkMoney subTotal() const;
    RkOCRBillPositionList filter(const RkShippingGroupId& group) const;
    RkOCRBillPositionList sorted() const;
};
