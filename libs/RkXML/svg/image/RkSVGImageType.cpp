#include "RkSVGImageType.h"

RkSVGImageType::RkSVGImageType(RkSVGImageTypeEnum value) : RkEnumWrapper(value) {}

RkSVGImageType::RkSVGImageType(const QString& text) : RkEnumWrapper(SVG_IMAGE_UNKNOWN)
{
    setValue(text);
}

RkSVGImageType::~RkSVGImageType() = default;

void RkSVGImageType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("SVG_IMAGE_UNKNOWN"), SVG_IMAGE_UNKNOWN);
    table->insert(QStringLiteral("SVG_IMAGE"), SVG_IMAGE);
    table->insert(QStringLiteral("SVG_IMAGE_CALENDAR"), SVG_IMAGE_CALENDAR);
}
