#include "RkCalendarWords.h"

RkCalendarWords::RkCalendarWords(const QDomElement& element)
    : myMonthNames(element.firstChildElement(QStringLiteral("monthnames")))
    , myDaysOfWeek(element.firstChildElement(QStringLiteral("daysofweek")))
    , myWeekName(element.firstChildElement(QStringLiteral("weekname")))
    , myLanguage(RkLocale::fromXML(element))
{
}

RkCalendarWords::~RkCalendarWords() = default;
