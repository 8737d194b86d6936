#pragma once

#include <QDate>
#include <QList>
#include <initializer_list>

#include "RkCalendariumHoliday.h"
#include "RkXMLExport.h"

// An ordered list of calendar entries with filters.
class RKXML_EXPORT RkCalendariumHolidayList : public QList<RkCalendariumHoliday>
{
public:
    RkCalendariumHolidayList() = default;
    RkCalendariumHolidayList(std::initializer_list<RkCalendariumHoliday> entries);
    virtual ~RkCalendariumHolidayList();
    RkCalendariumHolidayList(const RkCalendariumHolidayList&) = default;
    RkCalendariumHolidayList& operator=(const RkCalendariumHolidayList&) = default;

    // The entries of the date; an invalid date matches nothing.
    RkCalendariumHolidayList filter(const QDate& date) const;
    RkCalendariumHolidayList filter(const RkCalendariumHolidayType& type) const;
    RkCalendariumHolidayList filterAway(const RkCalendariumHolidayType& type) const;
    // Each entry once, first occurrences in their order.
    RkCalendariumHolidayList filterAwayDoubles() const;
    void dump() const;
};
