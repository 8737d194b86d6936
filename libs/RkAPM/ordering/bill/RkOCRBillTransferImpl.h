#pragma once

#include "RkOCRBillDiscountedFeeData.h"
#include "RkTransferModel.h"

class RkOCRBillTransferImpl : public RkOCRBillDiscountedFeeData
{
public:
    RkTransferModel myTransferModel = RkTransferModel(TransferModel_UNKNOWN);
};
