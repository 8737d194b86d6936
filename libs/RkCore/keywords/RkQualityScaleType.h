#pragma once

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// The quality traffic light of a photo area; "off" lies below every colour.
enum RkQualityScale : int {
    QUALITY_SCALE_OFF = -1,
    QUALITY_SCALE_RED = 0,
    QUALITY_SCALE_YELLOW = 1,
    QUALITY_SCALE_GREEN = 2,
};

class RKCORE_EXPORT RkQualityScaleType : public RkEnumWrapper<RkQualityScale>
{
public:
    RkQualityScaleType(RkQualityScale value = QUALITY_SCALE_RED);

    void fillTable(Table* table) const override;
};
