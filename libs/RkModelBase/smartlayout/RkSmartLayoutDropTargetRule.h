#pragma once

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkSmartLayoutDropTargetRuleEnum : int {
    SMART_LAYOUT_DROP_TARGET_UNDEFINED = 0,
    SMART_LAYOUT_DROP_TARGET_ALL_AREAS = 1,
    SMART_LAYOUT_DROP_TARGET_CONFIGURED_AREAS = 2,
};

// On which smart-layout areas the drop zone for more photos is offered.
class RKMODELBASE_EXPORT RkSmartLayoutDropTargetRule : public RkEnumWrapper<RkSmartLayoutDropTargetRuleEnum>
{
public:
    RkSmartLayoutDropTargetRule(RkSmartLayoutDropTargetRuleEnum value = SMART_LAYOUT_DROP_TARGET_UNDEFINED)
        : RkEnumWrapper(value)
    {
    }
    explicit RkSmartLayoutDropTargetRule(const QString& text);
    void fillTable(Table* table) const override;
};
