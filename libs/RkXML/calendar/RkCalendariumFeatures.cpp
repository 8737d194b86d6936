#include "RkCalendariumFeatures.h"

RkCalendariumFeatures::RkCalendariumFeatures(const QString& text) : RkEnumWrapper(CALENDARIUM_FEATURE_NONE)
{
    setValue(text);
}

void RkCalendariumFeatures::fillTable(Table* table) const
{
    table->insert(QStringLiteral("personalEntries"), CALENDARIUM_FEATURE_PERSONAL_ENTRIES);
    table->insert(QStringLiteral("holidays"), CALENDARIUM_FEATURE_HOLIDAYS);
    table->insert(QStringLiteral("holiday_colors"), CALENDARIUM_FEATURE_HOLIDAY_COLORS);
    table->insert(QStringLiteral("vacations"), CALENDARIUM_FEATURE_VACATIONS);
    table->insert(QStringLiteral("moonphases"), CALENDARIUM_FEATURE_MOONPHASES);
    table->insert(QStringLiteral("zodiacs"), CALENDARIUM_FEATURE_ZODIACS);
    table->insert(QStringLiteral("show_week_of_year"), CALENDARIUM_FEATURE_SHOW_WEEK_OF_YEAR);
}
