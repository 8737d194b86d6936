#include "RkSurroundingType.h"

RkSurroundingType::RkSurroundingType(RkSurroundingTypeEnum value) : RkEnumWrapper(value) {}

RkSurroundingType::RkSurroundingType(const QString& text) : RkEnumWrapper(SurroundingNone)
{
    myValue = decodeCSV(text);
}

void RkSurroundingType::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkSurroundingTypeEnum>> rows{
        {"BOOK", SurroundingBook},
        {"PHOTOPAPERBOOK", SurroundingPhotoPaperBook},
        {"GIFT", SurroundingGift},
        {"BORDER", SurroundingBorder},
        {"CALENDAR", SurroundingCalendar},
        {"FRAME", SurroundingFrame},
        {"FRAME_COMBINED", SurroundingFrameCombined},
        {"COLLEGEBLOCK", SurroundingCollegeBlock},
        {"KIDS", SurroundingKids},
        {"NOTEBOOK", SurroundingNotebook},
        {"ADVENTCALENDAR", SurroundingAdventCalendar},
        {"TILED", SurroundingTiled},
        {"VARIANT_TEMPLATE", SurroundingVariantTemplate},
        {"SLIPCASE", SurroundingSlipcase},
        {"POSTER_WITH_CUTOUT", SurroundingPosterWithCutout},
        {"XMAS_PENDANT", SurroundingXmasPendant},
        {"CALENDAR_WITH_PERFORATION", SurroundingCalendarWithPerforation},
        {"CALENDAR_FINELINE", SurroundingCalendarFineline},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultEnum = SurroundingNone;
}
