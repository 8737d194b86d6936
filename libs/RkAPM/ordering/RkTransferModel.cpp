#include "RkTransferModel.h"

RkTransferModel::RkTransferModel(const QString& text) : RkEnumWrapper(TransferModel_UNKNOWN)
{
    myValue = decodeCSV(text);
}

void RkTransferModel::fillTable(Table* table) const
{
    table->insert(QStringLiteral("-1"), TransferModel_UNKNOWN);
    table->insert(QStringLiteral("1"), TransferModel_1);
    table->insert(QStringLiteral("2"), TransferModel_2);
    table->myDefaultEnum = TransferModel_UNKNOWN;
    table->myDefaultKeyword = QStringLiteral("-1");
}
