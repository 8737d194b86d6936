#pragma once

#include <QDomElement>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkTextGrowthStrategyEnum : int {
    TEXT_GROWTH_HORIZONTAL = 1,
    TEXT_GROWTH_VERTICAL = 2,
    TEXT_GROWTH_FIXED = 4,
};

// How a text box reacts to a text that needs more room: grow in width, grow
// in height (the default) or keep its size.
class RKMODELBASE_EXPORT RkTextGrowthStrategy : public RkEnumWrapper<RkTextGrowthStrategyEnum>
{
public:
    RkTextGrowthStrategy(RkTextGrowthStrategyEnum value = TEXT_GROWTH_VERTICAL) : RkEnumWrapper(value) {}
    explicit RkTextGrowthStrategy(const QDomElement& element);

    bool isDefault() const { return (int(value()) & ~int(TEXT_GROWTH_VERTICAL)) == 0; }
    void toXml(QDomElement& element) const;
    void fillTable(Table* table) const override;
};
