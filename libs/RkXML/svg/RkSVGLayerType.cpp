#include "RkSVGLayerType.h"

RkSVGLayerType::RkSVGLayerType(RkSVGLayerTypeEnum value) : RkEnumWrapper(value) {}

RkSVGLayerType::RkSVGLayerType(const QString& text) : RkEnumWrapper(SVG_LAYER_NONE)
{
    setValue(text);
}

RkSVGLayerType::~RkSVGLayerType() = default;

void RkSVGLayerType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("transfer"), SVG_LAYER_TRANSFER);
    table->insert(QStringLiteral("render"), SVG_LAYER_RENDER);
    table->insert(QStringLiteral("reference"), SVG_LAYER_REFERENCE);
}
