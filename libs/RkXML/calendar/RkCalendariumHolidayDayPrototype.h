#pragma once

#include <QString>

#include "RkCalendariumHolidayType.h"
#include "RkXMLExport.h"

// The number of a day whose date the holiday calculator computes itself
// (Easter-related, Christmas-related and the like); -1 for none.
using RkCalendariumHolidayDayId = qint32;

// A named day as the holiday data describes it, before it is placed in a year:
// either by an abstract date text or by a day id, never both.
class RKXML_EXPORT RkCalendariumHolidayDayPrototype
{
public:
    RkCalendariumHolidayDayPrototype() = default;
    RkCalendariumHolidayDayPrototype(const QString& description, const RkCalendariumHolidayType& type,
                                     const QString& abstractDate);
    RkCalendariumHolidayDayPrototype(const QString& description, const RkCalendariumHolidayType& type,
                                     RkCalendariumHolidayDayId id);
    RkCalendariumHolidayDayPrototype(const RkCalendariumHolidayDayPrototype&) = default;
    RkCalendariumHolidayDayPrototype& operator=(const RkCalendariumHolidayDayPrototype&) = default;
    virtual ~RkCalendariumHolidayDayPrototype();

    QString description() const { return myDescription; }
    RkCalendariumHolidayType type() const { return myType; }
    QString abstractDate() const { return myAbstractDate; }
    RkCalendariumHolidayDayId id() const { return myId; }

private:
    QString myDescription;
    RkCalendariumHolidayType myType;
    QString myAbstractDate;
    RkCalendariumHolidayDayId myId = -1;
};
