#include "RkCalendarDaysOfWeek.h"

RkCalendarDaysOfWeek::RkCalendarDaysOfWeek(const QDomElement& element)
{
    for (QDomElement day = element.firstChildElement(QStringLiteral("day")); !day.isNull();
         day = day.nextSiblingElement(QStringLiteral("day")))
        myNames.append(RkCalendarLocalizedNamedAtomic(day));
}

RkCalendarLocalizedNamedAtomic RkCalendarDaysOfWeek::dayOfWeek(int day) const
{
    if (day >= 1 && day <= myNames.size())
        return myNames.at(day - 1);
    return RkCalendarLocalizedNamedAtomic();
}
