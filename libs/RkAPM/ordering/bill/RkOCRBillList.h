#pragma once

#include <QList>

#include "RkAPMExport.h"
#include "RkOCRBill.h"

class RKAPM_EXPORT RkOCRBillList : public QList<RkOCRBill>
{
public:
    RkOCRBillList() = default;
    RkOCRBillList(const QList<RkOCRBill>& bills) : QList<RkOCRBill>(bills) {}
    virtual ~RkOCRBillList() = default;

    RkOCRBillList sortedByShippingGroupId() const;
    static bool lessThan(const RkOCRBill& a, const RkOCRBill& b);
};
