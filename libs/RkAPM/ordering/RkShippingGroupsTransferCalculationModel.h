#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkShippingGroupsTransferCalculationModelEnum : int {
    ShippingGroupsTransferCalculationModel_NONE = 0,
    ShippingGroupsTransferCalculationModel_ZERO = 1,
    ShippingGroupsTransferCalculationModel_ONE = 2,
};

// Of the retail partner's shipping groups: transfer prices of several shipping groups in one order are added up (1) or only the highest is charged (2).
class RKAPM_EXPORT RkShippingGroupsTransferCalculationModel : public RkEnumWrapper<RkShippingGroupsTransferCalculationModelEnum>
{
public:
    RkShippingGroupsTransferCalculationModel(RkShippingGroupsTransferCalculationModelEnum value = ShippingGroupsTransferCalculationModel_NONE) : RkEnumWrapper(value) {}
    explicit RkShippingGroupsTransferCalculationModel(const QString& text);

    void fillTable(Table* table) const override;
};
