#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkShippingGroupsTransmitModelEnum : int {
    ShippingGroupsTransmitModel_NONE = 0,
    ShippingGroupsTransmitModel_ZERO = 1,
    ShippingGroupsTransmitModel_ONE = 2,
};

// Of the retail partner's shipping groups: how the shipping groups of one order are sent together.
class RKAPM_EXPORT RkShippingGroupsTransmitModel : public RkEnumWrapper<RkShippingGroupsTransmitModelEnum>
{
public:
    RkShippingGroupsTransmitModel(RkShippingGroupsTransmitModelEnum value = ShippingGroupsTransmitModel_NONE) : RkEnumWrapper(value) {}
    explicit RkShippingGroupsTransmitModel(const QString& text);

    void fillTable(Table* table) const override;
};
