#pragma once

#include <QDomElement>
#include <QList>

#include "RkCalendarLocalizedNamedAtomic.h"
#include "RkXMLExport.h"

// The month names of one language, January first.
class RKXML_EXPORT RkCalendarMonthNames
{
public:
    RkCalendarMonthNames() = default;
    // One entry per "month" child of a "monthnames" element.
    explicit RkCalendarMonthNames(const QDomElement& element);
    virtual ~RkCalendarMonthNames();
    RkCalendarMonthNames(const RkCalendarMonthNames&) = default;
    RkCalendarMonthNames& operator=(const RkCalendarMonthNames&) = default;

    bool isValid() const { return myNames.size() == 12; }
    // Month 1 to 12; outside the list the "nn"/"unknown" pair.
    RkCalendarLocalizedNamedAtomic monthName(int month) const;
    QString shortMonth(int month) const { return monthName(month).shortName(); }
    QString longMonth(int month) const { return monthName(month).longName(); }

private:
    QList<RkCalendarLocalizedNamedAtomic> myNames;
};
