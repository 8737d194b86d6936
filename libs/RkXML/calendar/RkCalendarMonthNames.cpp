#include "RkCalendarMonthNames.h"

RkCalendarMonthNames::RkCalendarMonthNames(const QDomElement& element)
{
    for (QDomElement month = element.firstChildElement(QStringLiteral("month")); !month.isNull();
         month = month.nextSiblingElement(QStringLiteral("month")))
        myNames.append(RkCalendarLocalizedNamedAtomic(month));
}

RkCalendarMonthNames::~RkCalendarMonthNames() = default;

RkCalendarLocalizedNamedAtomic RkCalendarMonthNames::monthName(int month) const
{
    if (month >= 1 && month <= myNames.size())
        return myNames.at(month - 1);
    return RkCalendarLocalizedNamedAtomic();
}
