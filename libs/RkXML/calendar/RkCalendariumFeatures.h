#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// The content a calendar shows besides the days; a flag set.
enum RkCalendariumFeaturesEnum : int {
    CALENDARIUM_FEATURE_NONE = 0,
    CALENDARIUM_FEATURE_HOLIDAYS = 1,
    CALENDARIUM_FEATURE_HOLIDAY_COLORS = 2,
    CALENDARIUM_FEATURE_PERSONAL_ENTRIES = 4,
    CALENDARIUM_FEATURE_VACATIONS = 8,
    CALENDARIUM_FEATURE_MOONPHASES = 16,
    CALENDARIUM_FEATURE_ZODIACS = 32,
    CALENDARIUM_FEATURE_SHOW_WEEK_OF_YEAR = 64,
    // Every feature but the colouring of holidays.
    CALENDARIUM_FEATURE_EVERYTHING = 125,
};

class RKXML_EXPORT RkCalendariumFeatures : public RkEnumWrapper<RkCalendariumFeaturesEnum>
{
public:
    RkCalendariumFeatures(RkCalendariumFeaturesEnum value = CALENDARIUM_FEATURE_NONE) : RkEnumWrapper(value) {}
    // Comma-separated keywords, combined bit by bit.
    explicit RkCalendariumFeatures(const QString& text);

    void fillTable(Table* table) const override;
};
