#pragma once

#include <QDate>
#include <QString>

#include "RkCalendariumContentConfig.h"
#include "RkProjectIdentifier.h"
#include "RkXMLExport.h"

// A calendar page's content configuration with the project it belongs to: the
// user's own calendar events are per project, so the same month with the same
// settings looks different in two projects. Calendar instructions are built and
// cached by this key.
class RKXML_EXPORT RkCalendariumContentKey
{
public:
    RkCalendariumContentKey(const RkCalendariumContentConfig& config, const RkProjectIdentifier& project);
    virtual ~RkCalendariumContentKey();
    RkCalendariumContentKey(const RkCalendariumContentKey&) = default;
    RkCalendariumContentKey& operator=(const RkCalendariumContentKey&) = default;

    RkCalendariumContentConfig config() const { return myConfig; }
    RkProjectIdentifier project() const { return myProject; }
    QDate date() const { return myConfig.date(); }
    bool isValid() const { return myConfig.isValid(); }

    RkCalendariumContentKey addDays(int days) const { return {myConfig.addDays(days), myProject}; }
    RkCalendariumContentKey addMonths(int months) const { return {myConfig.addMonths(months), myProject}; }
    RkCalendariumContentKey moveToDayInMonth(int day) const { return {myConfig.moveToDayInMonth(day), myProject}; }
    RkCalendariumContentKey moveToDay(const QDate& date) const { return {myConfig.moveToDay(date), myProject}; }

    size_t hashKey() const;
    // The date only; the project is not mentioned.
    QString describe() const { return myConfig.describe(); }

    bool operator==(const RkCalendariumContentKey& other) const;
    bool operator!=(const RkCalendariumContentKey& other) const { return !(*this == other); }

private:
    RkCalendariumContentConfig myConfig;
    RkProjectIdentifier myProject;
};

inline size_t qHash(const RkCalendariumContentKey& key, size_t = 0)
{
    return key.hashKey();
}
