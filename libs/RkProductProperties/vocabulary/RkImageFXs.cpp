#include "RkImageFXs.h"

RkImageFXs::RkImageFXs(RkImageFXsEnum value) : RkEnumWrapper(value) {}

RkImageFXs::RkImageFXs(const QString& text) : RkEnumWrapper(ImageFXsNone)
{
    myValue = decodeCSV(text);
}

void RkImageFXs::fillTable(Table* table) const
{
    table->insert(QStringLiteral("grayscale"), ImageFXsGrayscale);
    table->insert(QStringLiteral("gray"), ImageFXsGrayscale);
    table->insert(QStringLiteral("none"), ImageFXsNone);
    table->insert(QString(), ImageFXsNone);
    table->insert(QStringLiteral("PRESERVE_ALPHA_CHANNEL"), ImageFXsPreserveAlphaChannel);
}
