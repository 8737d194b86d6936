#pragma once

#include "RkOCRBillFeeData.h"

class RkOCRBillShipmentFeeImpl : public RkOCRBillFeeData
{
};
