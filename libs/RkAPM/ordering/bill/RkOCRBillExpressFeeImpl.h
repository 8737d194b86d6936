#pragma once

#include "RkOCRBillDiscountedFeeData.h"

class RkOCRBillExpressFeeImpl : public RkOCRBillDiscountedFeeData
{
};
