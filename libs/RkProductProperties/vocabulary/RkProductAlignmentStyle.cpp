#include "RkProductAlignmentStyle.h"

RkProductAlignmentStyle::RkProductAlignmentStyle(RkProductAlignmentStyleEnum value) : RkEnumWrapper(value) {}

RkProductAlignmentStyle::RkProductAlignmentStyle(const QString& text) : RkEnumWrapper(ProductAlignmentNormal)
{
    myValue = decodeCSV(text);
}

bool RkProductAlignmentStyle::hasOnlySinglePages() const
{
    return myValue == ProductAlignmentCard || myValue == ProductAlignmentCollegeBlock
        || myValue == ProductAlignmentFotoAdventCalendar;
}

void RkProductAlignmentStyle::expandToKeyword(const QString& text)
{
    *this |= decodeCSV(text);
}

void RkProductAlignmentStyle::fillTable(Table* table) const
{
    table->insert(QStringLiteral("normal"), ProductAlignmentNormal);
    table->insert(QStringLiteral("card"), ProductAlignmentCard);
    table->insert(QStringLiteral("vario_card"), ProductAlignmentVarioCard);
    table->insert(QStringLiteral("collegeblock"), ProductAlignmentCollegeBlock);
    table->insert(QStringLiteral("foto_advent_calendar"), ProductAlignmentFotoAdventCalendar);
    table->myDefaultEnum = ProductAlignmentNormal;
}
