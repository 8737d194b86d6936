#include "RkCalendariumHolidayList.h"

#include <QDebug>

RkCalendariumHolidayList::RkCalendariumHolidayList(std::initializer_list<RkCalendariumHoliday> entries)
    : QList<RkCalendariumHoliday>(entries)
{
}

RkCalendariumHolidayList::~RkCalendariumHolidayList() = default;

RkCalendariumHolidayList RkCalendariumHolidayList::filter(const QDate& date) const
{
    RkCalendariumHolidayList result;
    if (!date.isValid())
        return result;
    for (const RkCalendariumHoliday& entry : *this)
        if (entry.date() == date)
            result.append(entry);
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayList::filter(const RkCalendariumHolidayType& type) const
{
    RkCalendariumHolidayList result;
    for (const RkCalendariumHoliday& entry : *this)
        if (entry.type().value() == type.value())
            result.append(entry);
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayList::filterAway(const RkCalendariumHolidayType& type) const
{
    RkCalendariumHolidayList result;
    for (const RkCalendariumHoliday& entry : *this)
        if (entry.type().value() != type.value())
            result.append(entry);
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayList::filterAwayDoubles() const
{
    RkCalendariumHolidayList result;
    for (const RkCalendariumHoliday& entry : *this)
        if (!result.contains(entry))
            result.append(entry);
    return result;
}

void RkCalendariumHolidayList::dump() const
{
    qInfo() << "start";
    for (const RkCalendariumHoliday& entry : *this)
        entry.dump();
    qInfo() << " end";
}
