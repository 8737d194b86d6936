#include "RkQualityScaleType.h"

RkQualityScaleType::RkQualityScaleType(RkQualityScale value) : RkEnumWrapper(value) {}

void RkQualityScaleType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("off"), QUALITY_SCALE_OFF);
    table->insert(QStringLiteral("red"), QUALITY_SCALE_RED);
    table->insert(QStringLiteral("yellow"), QUALITY_SCALE_YELLOW);
    table->insert(QStringLiteral("green"), QUALITY_SCALE_GREEN);
    table->myDefaultEnum = QUALITY_SCALE_RED;
}
