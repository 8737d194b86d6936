#pragma once

#include <QDomElement>
#include <QList>

#include "RkCalendarLocalizedNamedAtomic.h"
#include "RkXMLExport.h"

// The weekday names of one language; weekday 1 is Monday, 7 Sunday.
class RKXML_EXPORT RkCalendarDaysOfWeek
{
public:
    RkCalendarDaysOfWeek() = default;
    // One entry per "day" child of a "daysofweek" element.
    explicit RkCalendarDaysOfWeek(const QDomElement& element);

    bool isValid() const { return myNames.size() == 7; }
    // Weekday 1 to 7; outside the list the "nn"/"unknown" pair.
    RkCalendarLocalizedNamedAtomic dayOfWeek(int day) const;
    QString shortDay(int day) const { return dayOfWeek(day).shortName(); }
    QString longDay(int day) const { return dayOfWeek(day).longName(); }

private:
    QList<RkCalendarLocalizedNamedAtomic> myNames;
};
