#include "RkShippingGroupsTransmitModel.h"

RkShippingGroupsTransmitModel::RkShippingGroupsTransmitModel(const QString& text) : RkEnumWrapper(ShippingGroupsTransmitModel_NONE)
{
    myValue = decodeCSV(text);
}

void RkShippingGroupsTransmitModel::fillTable(Table* table) const
{
    table->insert(QString(), ShippingGroupsTransmitModel_NONE);
    table->insert(QStringLiteral("0"), ShippingGroupsTransmitModel_ZERO);
    table->insert(QStringLiteral("1"), ShippingGroupsTransmitModel_ONE);
    table->myDefaultEnum = ShippingGroupsTransmitModel_NONE;
}
