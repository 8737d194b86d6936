#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkAreaTextTypeEnum : int {
    AreaTextTypeNone = 0,
    AreaTextTypeNormal = 0x1,
    AreaTextTypeHeadline = 0x2,
    AreaTextTypeBackCover = 0x4,
    AreaTextTypeFrontCover = 0x8,
    AreaTextTypeSpine = 0x10,
    AreaTextTypeTitle = 0x20,
    AreaTextTypeContent = 0x40,
    AreaTextTypeCaption = 0x80,
    AreaTextTypePreview = 0x100,
    AreaTextTypeNormal1 = 0x200,
    AreaTextTypeNormal2 = 0x400,
    AreaTextTypeNormal3 = 0x800,
    AreaTextTypeNormal4 = 0x1000,
    AreaTextTypeNormal5 = 0x2000,
    AreaTextTypeNormal6 = 0x4000,
    AreaTextTypeNormal7 = 0x8000,
    AreaTextTypeNormal8 = 0x10000,
    AreaTextTypeNormal9 = 0x20000,
    AreaTextTypeNormal10 = 0x40000,
    AreaTextTypeAdventNumber = 0x80000,
};

// The role of a text area.
class RKMODELBASE_EXPORT RkAreaTextType : public RkEnumWrapper<RkAreaTextTypeEnum>
{
public:
    RkAreaTextType(RkAreaTextTypeEnum value = AreaTextTypeNone);
    explicit RkAreaTextType(const QString& text);

    void fillTable(Table* table) const override;
};
