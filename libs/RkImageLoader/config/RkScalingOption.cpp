#include "RkScalingOption.h"

RkScalingOption::RkScalingOption(const QString& text) : RkEnumWrapper(SCALING_NONE)
{
    myValue = enumToStringTable()->decodeCSV(text);
}

void RkScalingOption::fillTable(Table* table) const
{
    table->insert(QStringLiteral("none"), SCALING_NONE);
    table->insert(QStringLiteral("smooth"), SCALING_SMOOTH);
    table->insert(QStringLiteral("fast"), SCALING_FAST);
    table->insert(QStringLiteral("bicubic"), SCALING_BICUBIC);
    table->insert(QStringLiteral("bilinear"), SCALING_BILINEAR);
    // An unknown keyword, and an empty part of a list, read as smooth.
    table->myDefaultEnum = SCALING_SMOOTH;
}
