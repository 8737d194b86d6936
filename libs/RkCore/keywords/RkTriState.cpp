#include "RkTriState.h"

RkTriState::RkTriState(RkTriStateEnum value) : RkEnumWrapper(value) {}

RkTriState::RkTriState(bool value) : RkEnumWrapper(value ? TRI_TRUE : TRI_FALSE) {}

RkTriState::RkTriState(const QString& text) : RkEnumWrapper(TRI_UNDEFINED)
{
    setValue(text);
}

void RkTriState::fillTable(Table* table) const
{
    table->insert(QStringLiteral("TRI_FALSE"), TRI_FALSE);
    table->insert(QStringLiteral("TRI_TRUE"), TRI_TRUE);
    table->insert(QStringLiteral("TRI_UNDEFINED"), TRI_UNDEFINED);
    table->myDefaultEnum = TRI_UNDEFINED;
}
