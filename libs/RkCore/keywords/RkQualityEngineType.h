#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// Which engine rates photo quality; both bits together run both.
enum RkQualityEngineTypeEnum : int {
    QUALITY_ENGINE_NONE = 0,
    QUALITY_ENGINE_CPP = 1,
    QUALITY_ENGINE_TESSEL = 2,
    QUALITY_ENGINE_BOTH = 3,
};

class RKCORE_EXPORT RkQualityEngineType : public RkEnumWrapper<RkQualityEngineTypeEnum>
{
public:
    RkQualityEngineType(RkQualityEngineTypeEnum value = QUALITY_ENGINE_NONE);

    void fillTable(Table* table) const override;
};
