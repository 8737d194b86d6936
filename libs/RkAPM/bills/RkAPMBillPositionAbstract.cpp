#include "RkAPMBillPositionAbstract.h"

#include "RkProductAbstract.h"
#include "RkStringHelper.h"

RkMoney RkAPMBillPositionAbstract::positionPrice() const
{
    const RkMoney unit = unitPrice();
    if (unit.amount() == RkMoney::NotFound)
        return unit;
    return RkMoney::fromWide(qint64(unitCount()) * unit.amount());
}

QString RkAPMBillPositionAbstract::productName() const
{
    return myProduct ? myProduct->editorName() : QString();
}

bool RkAPMBillPositionAbstract::lessThan(RkAPMBillPositionAbstract* a, RkAPMBillPositionAbstract* b)
{
    const QString nameA = a->productName();
    const QString nameB = b->productName();
    if (nameA != nameB)
        return RkStringHelper::numberAwareProductNameLessThan(nameA, nameB);
    return std::less<const void*>()(a, b);
}
