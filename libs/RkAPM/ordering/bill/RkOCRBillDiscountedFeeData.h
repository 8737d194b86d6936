#pragma once

#include "RkDiscountModel.h"
#include "RkOCRBillFeeData.h"

// A fee that also names the discount it was calculated with (the transfer and
// the express fee).
class RKAPM_EXPORT RkOCRBillDiscountedFeeData : public RkOCRBillFeeData
{
public:
    // Adds "discount_type" and "discount_level" to the common fields.
    void readFee(const QDomElement& element);
    void declareDiscount(QDomElement& element) const;
    bool sameFee(const RkOCRBillDiscountedFeeData& other) const;

    RkDiscountModel myDiscountModel;
    int myDiscountLevel = 0;
};
