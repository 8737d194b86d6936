#include "RkCalendariumHoliday.h"

#include <QDebug>
#include <QLocale>

RkCalendariumHoliday::RkCalendariumHoliday(const QDate& date, const QString& description,
                                           const RkCalendariumHolidayType& type)
    : myType(type)
    , myDate(date)
    , myDescription(description)
{
}

RkCalendariumHoliday::RkCalendariumHoliday(const QDate& date, const RkCalendariumHolidayType& type)
    : myType(type)
    , myDate(date)
{
}

RkCalendariumHoliday::~RkCalendariumHoliday() = default;

bool RkCalendariumHoliday::operator==(const RkCalendariumHoliday& other) const
{
    return myType.value() == other.myType.value() && myDate == other.myDate && myDescription == other.myDescription;
}

QString RkCalendariumHoliday::longDescription() const
{
    return QStringLiteral("%1: \"%2\"").arg(QLocale().toString(myDate, QLocale::ShortFormat), myDescription);
}

void RkCalendariumHoliday::dump() const
{
    qInfo() << "Tag: " << myDate.toString(Qt::ISODate) << ": " << myDescription << " : " << myType.encode();
}
