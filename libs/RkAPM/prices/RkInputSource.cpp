#include "RkInputSource.h"

RkInputSource::RkInputSource(const QString& text) : RkEnumWrapper(InputSource_NONE)
{
    myValue = decodeCSV(text);
}

void RkInputSource::fillTable(Table* table) const
{
    table->insert(QStringLiteral("0"), InputSource_ONLINE);
    table->insert(QStringLiteral("1"), InputSource_CD);
    table->myDefaultEnum = InputSource_NONE;
}
