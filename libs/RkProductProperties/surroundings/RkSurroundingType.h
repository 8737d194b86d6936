#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkSurroundingTypeEnum : int {
    SurroundingNone = 0,
    SurroundingBook = 1,
    SurroundingGift = 2,
    SurroundingBorder = 4,
    SurroundingCalendar = 8,
    SurroundingFrame = 16,
    SurroundingCollegeBlock = 32,
    SurroundingPhotoPaperBook = 64,
    SurroundingKids = 128,
    SurroundingNotebook = 256,
    SurroundingAdventCalendar = 512,
    SurroundingTiled = 1024,
    SurroundingVariantTemplate = 2048,
    SurroundingSlipcase = 4096,
    SurroundingFrameCombined = 8192,
    SurroundingPosterWithCutout = 16384,
    SurroundingXmasPendant = 32768,
    SurroundingCalendarWithPerforation = 65536,
    SurroundingCalendarFineline = 131072,
};

// The kind of what the editor paints around and over a printable page.
class RKPRODUCTPROPERTIES_EXPORT RkSurroundingType : public RkEnumWrapper<RkSurroundingTypeEnum>
{
public:
    RkSurroundingType(RkSurroundingTypeEnum value = SurroundingNone);
    explicit RkSurroundingType(const QString& text);

    void fillTable(Table* table) const override;
};
