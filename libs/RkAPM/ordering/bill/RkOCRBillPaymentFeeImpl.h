#pragma once

#include "RkOCRBillFeeData.h"

class RkOCRBillPaymentFeeImpl : public RkOCRBillFeeData
{
};
