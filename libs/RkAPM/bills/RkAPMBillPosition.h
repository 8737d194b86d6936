#pragma once

#include <QPair>

#include "RkAPMBillPositionAbstract.h"

// A priced line: unitCount units of itemsPerUnit items at unitPrice.
class RKAPM_EXPORT RkAPMBillPosition : public RkAPMBillPositionAbstract
{
public:
    RkAPMBillPosition(RkProductAbstract* product, int unitCount, int itemsPerUnit, const RkDiscountLimit& limit,
                      const RkMoney& unitPrice, const RkMoney& nonOfferPrice);

    RkAPMBillPositionAbstract* clone() const override { return new RkAPMBillPosition(*this); }
    void dump() const override;
    QString log() const override;
    RkMoney unitPrice() const override { return myUnitPrice; }
    int unitCount() const override { return myUnitCount; }
    int itemsPerUnit() const override { return myItemsPerUnit; }
    RkDiscountLimit discountLimit() const override { return myLimit; }
    RkMoney nonOfferPrice() const override { return myNonOfferPrice; }
    virtual QPair<QString, int> logNew() const;

private:
    QString logFields() const;

    int myUnitCount;
    int myItemsPerUnit;
    RkMoney myUnitPrice;
    RkMoney myNonOfferPrice;
    RkDiscountLimit myLimit;
};
