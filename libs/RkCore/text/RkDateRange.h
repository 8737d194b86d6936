#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "RkCoreExport.h"
#include "RkRange.h"

// A range of calendar days: the span of a calendar product, an album, an event.
// Valid only when both days are valid dates and the last is not before the first.
class RKCORE_EXPORT RkDateRange : public RkRange<QDate>
{
public:
    RkDateRange();
    RkDateRange(const RkRange<QDate>& range);
    RkDateRange(const QDate& theMinimum, const QDate& theMaximum);
    explicit RkDateRange(const RkRange<QDateTime>& range);
    ~RkDateRange() override;
    RkDateRange(const RkDateRange&) = default;
    RkDateRange& operator=(const RkDateRange&) = default;

    bool operator==(const RkRange<QDate>& other) const override;
    bool operator!=(const RkRange<QDate>& other) const override;
    bool isValid() const override;
    virtual bool operator==(const RkDateRange& other) const;
    virtual bool operator!=(const RkDateRange& other) const;

    static RkDateRange year(int y);
    static RkDateRange month(int y, int m);
    static RkDateRange month(const QDate& date);
    static RkDateRange currentDate();
    static RkDateRange oneYearStartingAt(const QDate& date);
    static RkDateRange oneMonthStartingAt(const QDate& date);
    // Indexed by month 1 ... 12 (entry 0 unused); 13 stands for January of the next year.
    static QList<int> calendarStartMonths();
    static RkDateRange createDefaultCalendarDateRange();
    static QDate createDefaultCalendarStart();
    // One year from the date, or from its first anniversary not before today.
    static RkDateRange createDateRangeForAdjustedCalendar(const QDate& date);

    // Dates in JSON are milliseconds from 1970-01-01 00:00 UTC to 00:00 UTC of the day.
    static QDate decodeDate(const QJsonObject& object, const QString& key);
    static RkDateRange fromJson(const QJsonObject& object);
    QJsonValue date2Json(const QDate& date) const;
    void toJson(QJsonObject* object) const;

    // Days from first to last: 0 for one day, negative when inverted.
    qint64 duration() const;
    // Grown by n days in all, half at each end (halves rounded away from zero).
    RkDateRange expandedByDays(int n) const;
    QDate middle() const;
    // The day after a valid range, else its first day: a loop up to it, exclusive,
    // visits every day of a valid range and none of an invalid one.
    QDate lastIndexEvenIfUnvalid() const;

    // "Heute", "Gestern", or the first and last day with month (and year where needed).
    QString dateDescription(const QDate& today) const;
    // "Heute", "Gestern", or the year, or the two years.
    QString dateDescriptionShorter(const QDate& today) const;
};
