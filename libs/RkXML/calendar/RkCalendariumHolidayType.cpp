#include "RkCalendariumHolidayType.h"

RkCalendariumHolidayType::RkCalendariumHolidayType(const QString& text) : RkEnumWrapper(NO_HOLIDAY)
{
    setValue(text);
}

void RkCalendariumHolidayType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("new_moon"), HOLIDAY_NEW_MOON);
    table->insert(QStringLiteral("growing_crescent"), HOLIDAY_GROWING_CRESCENT);
    table->insert(QStringLiteral("full_moon"), HOLIDAY_FULL_MOON);
    table->insert(QStringLiteral("waning_crescent"), HOLIDAY_WANING_CRESCENT);
    table->insert(QStringLiteral("school"), HOLIDAY_SCHOOL);
    table->insert(QStringLiteral("free"), HOLIDAY_FREE);
    table->insert(QStringLiteral("show"), HOLIDAY_SHOW);
    table->myDefaultKeyword = QStringLiteral("NO_HOLIDAY");
    table->myDefaultEnum = NO_HOLIDAY;
}
