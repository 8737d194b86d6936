#include "RkMaterialType.h"

RkMaterialType::RkMaterialType(RkMaterialTypeEnum value) : RkEnumWrapper(value) {}

RkMaterialType::RkMaterialType(const QString& text) : RkEnumWrapper(MaterialTypeNone)
{
    myValue = decodeCSV(text);
}

void RkMaterialType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("notebook"), MaterialTypeNotebook);
    table->insert(QStringLiteral("picture_box"), MaterialTypePictureBox);
    table->insert(QStringLiteral("card_playing"), MaterialTypeCardPlaying);
    table->insert(QStringLiteral("deco_print"), MaterialTypeDecoPrint);
    table->insert(QStringLiteral("retro_print"), MaterialTypeRetroPrint);
    table->insert(QStringLiteral("picture_bundle"), MaterialTypePictureBundle);
    table->myDefaultEnum = MaterialTypeNone;
}
