#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkDiscountLimit.h"
#include "RkMoney.h"

class RkProductAbstract;

// One line of a local bill: the product it prices and how.
class RKAPM_EXPORT RkAPMBillPositionAbstract
{
public:
    explicit RkAPMBillPositionAbstract(RkProductAbstract* product) : myProduct(product) {}
    virtual ~RkAPMBillPositionAbstract() = default;

    virtual RkAPMBillPositionAbstract* clone() const = 0;
    virtual void dump() const = 0;
    virtual QString log() const = 0;
    virtual RkMoney unitPrice() const = 0;
    virtual int unitCount() const = 0;
    virtual int itemsPerUnit() const = 0;
    virtual RkDiscountLimit discountLimit() const = 0;
    // unitCount times unitPrice, computed wide; a product that leaves the
    // 32-bit range is no price.
    virtual RkMoney positionPrice() const;
    virtual RkMoney nonOfferPrice() const = 0;

    RkProductAbstract* product() const { return myProduct; }
    QString productName() const;
    RkDiscountModel discountModel() const { return discountLimit().discountModel(); }
    int discountLevel() const { return discountLimit().discountLevel(); }
    virtual bool isInvalidPosition() const { return false; }

    static bool lessThan(RkAPMBillPositionAbstract* a, RkAPMBillPositionAbstract* b);

protected:
    RkAPMBillPositionAbstract(const RkAPMBillPositionAbstract&) = default;

private:
    RkProductAbstract* myProduct;
};
