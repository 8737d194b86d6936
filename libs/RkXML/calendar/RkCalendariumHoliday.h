#pragma once

#include <QDate>
#include <QString>

#include "RkCalendariumHolidayType.h"
#include "RkXMLExport.h"

// One dated calendar entry: a holiday, a vacation day, a moon phase.
class RKXML_EXPORT RkCalendariumHoliday
{
public:
    RkCalendariumHoliday() = default;
    RkCalendariumHoliday(const QDate& date, const QString& description, const RkCalendariumHolidayType& type);
    RkCalendariumHoliday(const QDate& date, const RkCalendariumHolidayType& type);
    virtual ~RkCalendariumHoliday();
    RkCalendariumHoliday(const RkCalendariumHoliday&) = default;
    RkCalendariumHoliday& operator=(const RkCalendariumHoliday&) = default;

    QDate date() const { return myDate; }
    QString description() const { return myDescription; }
    RkCalendariumHolidayType type() const { return myType; }
    bool isValid() const { return myType.value() != NO_HOLIDAY; }

    bool operator==(const RkCalendariumHoliday& other) const;
    bool operator!=(const RkCalendariumHoliday& other) const { return !(*this == other); }

    // The date in the short date form, a colon and the quoted description.
    QString longDescription() const;
    void dump() const;

private:
    RkCalendariumHolidayType myType;
    QDate myDate;
    QString myDescription;
};
