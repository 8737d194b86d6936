#pragma once

#include "RkAPMBillPositionAbstract.h"

// A product that cannot be ordered under the bill's conditions; makes the bill invalid.
class RKAPM_EXPORT RkAPMBillPositionInvalid : public RkAPMBillPositionAbstract
{
public:
    explicit RkAPMBillPositionInvalid(RkProductAbstract* product) : RkAPMBillPositionAbstract(product) {}

    RkAPMBillPositionAbstract* clone() const override { return new RkAPMBillPositionInvalid(*this); }
    void dump() const override;
    QString log() const override;
    RkMoney unitPrice() const override { return RkMoney(0); }
    int unitCount() const override { return 0; }
    int itemsPerUnit() const override { return 0; }
    RkDiscountLimit discountLimit() const override { return RkDiscountLimit(); }
    RkMoney positionPrice() const override { return RkMoney(0); }
    RkMoney nonOfferPrice() const override { return RkMoney(0); }
    bool isInvalidPosition() const override { return true; }
};
