#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkImageLoaderExport.h"

enum RkScalingOptionEnum : int {
    SCALING_NONE = 0,
    SCALING_SMOOTH = 1,
    SCALING_FAST = 2,
    SCALING_BILINEAR = 4,
    SCALING_BICUBIC = 8,
};

// The scaling method a drawable is drawn with. The values are single bits, so a
// keyword list decodes to their union; drawing refuses any union.
class RKIMAGELOADER_EXPORT RkScalingOption : public RkEnumWrapper<RkScalingOptionEnum>
{
public:
    RkScalingOption(RkScalingOptionEnum value = SCALING_NONE) : RkEnumWrapper(value) {}
    explicit RkScalingOption(const QString& text);

    void fillTable(Table* table) const override;
};
