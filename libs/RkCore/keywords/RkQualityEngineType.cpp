#include "RkQualityEngineType.h"

RkQualityEngineType::RkQualityEngineType(RkQualityEngineTypeEnum value) : RkEnumWrapper(value) {}

void RkQualityEngineType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("cpp"), QUALITY_ENGINE_CPP);
    table->insert(QStringLiteral("tessel"), QUALITY_ENGINE_TESSEL);
}
