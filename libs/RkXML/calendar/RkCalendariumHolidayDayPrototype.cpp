#include "RkCalendariumHolidayDayPrototype.h"

RkCalendariumHolidayDayPrototype::RkCalendariumHolidayDayPrototype(const QString& description,
                                                                   const RkCalendariumHolidayType& type,
                                                                   const QString& abstractDate)
    : myDescription(description)
    , myType(type)
    , myAbstractDate(abstractDate)
{
}

RkCalendariumHolidayDayPrototype::RkCalendariumHolidayDayPrototype(const QString& description,
                                                                   const RkCalendariumHolidayType& type,
                                                                   RkCalendariumHolidayDayId id)
    : myDescription(description)
    , myType(type)
    , myId(id)
{
}

RkCalendariumHolidayDayPrototype::~RkCalendariumHolidayDayPrototype() = default;
