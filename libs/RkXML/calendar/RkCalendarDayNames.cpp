#include "RkCalendarDayNames.h"

#include "RkCalendarWordsRegistry.h"

RkCalendarDayNames::RkCalendarDayNames(const RkLocale& locale)
{
    const RkCalendarWordsRegistry* registry = RkCalendarWordsRegistry::instance();
    for (int day = 1; day <= 7; ++day) {
        myDayShort.insert(day, registry->dayNameShort(locale, day));
        myDayLong.insert(day, registry->dayNameLong(locale, day));
    }
    for (int month = 1; month <= 12; ++month) {
        myMonthShort.insert(month, registry->monthNameShort(locale, month));
        myMonthLong.insert(month, registry->monthNameLong(locale, month));
    }
    myWeekShort = registry->weekShort(locale);
    myWeekLong = registry->weekLong(locale);
}

RkCalendarDayNames::~RkCalendarDayNames() = default;

bool RkCalendarDayNames::isEmpty() const
{
    return myDayLong.isEmpty() && myDayShort.isEmpty() && myMonthLong.isEmpty() && myMonthShort.isEmpty()
           && myWeekShort.isEmpty() && myWeekLong.isEmpty();
}
