#include "RkStoreMagnitude.h"

RkStoreMagnitude::RkStoreMagnitude(RkStoreMagnitudeEnum value) : RkEnumWrapper(value) {}

RkStoreMagnitude::RkStoreMagnitude(const QString& text) : RkEnumWrapper(RkStoreMagnitudeEnum(0))
{
    setValue(text);
}

void RkStoreMagnitude::fillTable(Table* table) const
{
    table->insert(QStringLiteral("one"), STORES_ONE);
    table->insert(QStringLiteral("few"), STORES_FEW);
    table->insert(QStringLiteral("many"), STORES_MANY);
    table->myDefaultEnum = STORES_MANY;
}
