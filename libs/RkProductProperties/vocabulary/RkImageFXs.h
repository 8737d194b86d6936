#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkImageFXsEnum : int {
    ImageFXsNone = 0,
    ImageFXsGrayscale = 1,
    ImageFXsPreserveAlphaChannel = 4,
};

// The image effects that a product type forces on its content.
class RKPRODUCTPROPERTIES_EXPORT RkImageFXs : public RkEnumWrapper<RkImageFXsEnum>
{
public:
    RkImageFXs(RkImageFXsEnum value = ImageFXsNone);
    explicit RkImageFXs(const QString& text);

    bool isGray() const { return (int(myValue) & ImageFXsGrayscale) != 0; }

    void fillTable(Table* table) const override;
};
