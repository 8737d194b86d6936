#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// The kinds of calendar entry; distinct bits, so that sets of kinds can be asked for.
enum RkCalendariumHolidayTypeEnum : int {
    NO_HOLIDAY = 0,
    HOLIDAY_NEW_MOON = 1,
    HOLIDAY_GROWING_CRESCENT = 2,
    HOLIDAY_FULL_MOON = 4,
    HOLIDAY_WANING_CRESCENT = 8,
    HOLIDAY_SCHOOL = 16,
    HOLIDAY_FREE = 32,
    HOLIDAY_SHOW = 64,
};

class RKXML_EXPORT RkCalendariumHolidayType : public RkEnumWrapper<RkCalendariumHolidayTypeEnum>
{
public:
    RkCalendariumHolidayType(RkCalendariumHolidayTypeEnum value = NO_HOLIDAY) : RkEnumWrapper(value) {}
    // A comma-separated list of keywords, combined bit by bit.
    explicit RkCalendariumHolidayType(const QString& text);

    void fillTable(Table* table) const override;
};
