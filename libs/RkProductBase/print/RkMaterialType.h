#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

enum RkMaterialTypeEnum : qint64 {
    MaterialTypeNone = 0,
    MaterialTypeNotebook = 1,
    MaterialTypePictureBox = 2,
    MaterialTypeCardPlaying = 4,
    MaterialTypeDecoPrint = 8,
    MaterialTypeRetroPrint = 16,
    MaterialTypePictureBundle = 32,
};

// The material of a few gift-like articles.
class RKPRODUCTBASE_EXPORT RkMaterialType : public RkEnumWrapper<RkMaterialTypeEnum>
{
public:
    RkMaterialType(RkMaterialTypeEnum value = MaterialTypeNone);
    explicit RkMaterialType(const QString& text);

    void fillTable(Table* table) const override;
};
