#include "RkShippingGroupsTransferCalculationModel.h"

RkShippingGroupsTransferCalculationModel::RkShippingGroupsTransferCalculationModel(const QString& text) : RkEnumWrapper(ShippingGroupsTransferCalculationModel_NONE)
{
    myValue = decodeCSV(text);
}

void RkShippingGroupsTransferCalculationModel::fillTable(Table* table) const
{
    table->insert(QString(), ShippingGroupsTransferCalculationModel_NONE);
    table->insert(QStringLiteral("0"), ShippingGroupsTransferCalculationModel_ZERO);
    table->insert(QStringLiteral("1"), ShippingGroupsTransferCalculationModel_ONE);
    table->myDefaultEnum = ShippingGroupsTransferCalculationModel_NONE;
}
