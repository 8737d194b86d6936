#include "RkDateRange.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

namespace {
const QString theStartKey = QStringLiteral("startDate");
const QString theEndKey = QStringLiteral("endDate");
const QString theSeparator = QStringLiteral(" \u2013 ");

QString formatted(const QDate& date, const QString& pattern)
{
    return QLocale::system().toString(date, pattern);
}

QString dayAndMonth(const QDate& date, bool withYear)
{
    return formatted(date, withYear ? QStringLiteral("d. MMM yyyy") : QStringLiteral("d. MMM"));
}

QString fourDigitYear(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

// "Heute" or "Gestern" for a single day that is today or yesterday, else a null text.
QString relativeDay(const QDate& date, const QDate& today)
{
    if (date == today)
        return QCoreApplication::translate("RkDateRange", "Heute");
    if (date == today.addDays(-1))
        return QCoreApplication::translate("RkDateRange", "Gestern");
    return QString();
}

// Both bounds, with a single valid one standing for both; false when neither is valid.
bool effectiveBounds(const QDate& minimum, const QDate& maximum, QDate* first, QDate* last)
{
    if (!minimum.isValid() && !maximum.isValid())
        return false;
    *first = minimum.isValid() ? minimum : maximum;
    *last = maximum.isValid() ? maximum : minimum;
    return true;
}
} // namespace

RkDateRange::RkDateRange() = default;

RkDateRange::RkDateRange(const RkRange<QDate>& range)
    : RkRange<QDate>(range)
{
}

RkDateRange::RkDateRange(const QDate& theMinimum, const QDate& theMaximum)
    : RkRange<QDate>(theMinimum, theMaximum)
{
}

RkDateRange::RkDateRange(const RkRange<QDateTime>& range)
    : RkRange<QDate>(range.minimum().date(), range.maximum().date())
{
}

RkDateRange::~RkDateRange() = default;

bool RkDateRange::operator==(const RkRange<QDate>& other) const
{
    return myMinimum == other.minimum() && myMaximum == other.maximum();
}

bool RkDateRange::operator!=(const RkRange<QDate>& other) const
{
    return !(*this == other);
}

bool RkDateRange::isValid() const
{
    return myMinimum.isValid() && myMaximum.isValid() && myMaximum >= myMinimum;
}

bool RkDateRange::operator==(const RkDateRange& other) const
{
    return myMinimum == other.myMinimum && myMaximum == other.myMaximum;
}

bool RkDateRange::operator!=(const RkDateRange& other) const
{
    return !(*this == other);
}

RkDateRange RkDateRange::year(int y)
{
    return RkDateRange(QDate(y, 1, 1), QDate(y, 12, 31));
}

RkDateRange RkDateRange::month(int y, int m)
{
    const QDate first(y, m, 1);
    return RkDateRange(first, QDate(y, m, first.daysInMonth()));
}

RkDateRange RkDateRange::month(const QDate& date)
{
    return month(date.year(), date.month());
}

RkDateRange RkDateRange::currentDate()
{
    const QDate today = QDate::currentDate();
    return RkDateRange(today, today);
}

RkDateRange RkDateRange::oneYearStartingAt(const QDate& date)
{
    return RkDateRange(date, date.addYears(1).addDays(-1));
}

RkDateRange RkDateRange::oneMonthStartingAt(const QDate& date)
{
    return RkDateRange(date, date.addMonths(1).addDays(-1));
}

QList<int> RkDateRange::calendarStartMonths()
{
    return {0, 1, 1, 8, 8, 8, 8, 8, 8, 13, 13, 13, 13};
}

RkDateRange RkDateRange::createDefaultCalendarDateRange()
{
    const QDate today = QDate::currentDate();
    const int startMonth = calendarStartMonths().at(today.month());
    const QDate start = startMonth == 13 ? QDate(today.year() + 1, 1, 1) : QDate(today.year(), startMonth, 1);
    return oneYearStartingAt(start);
}

QDate RkDateRange::createDefaultCalendarStart()
{
    return createDefaultCalendarDateRange().minimum();
}

RkDateRange RkDateRange::createDateRangeForAdjustedCalendar(const QDate& date)
{
    QDate start = date;
    // An invalid date never reaches today by adding years; it gives the invalid range.
    if (start.isValid()) {
        const QDate today = QDate::currentDate();
        while (start < today)
            start = start.addYears(1);
    }
    return oneYearStartingAt(start);
}

QDate RkDateRange::decodeDate(const QJsonObject& object, const QString& key)
{
    if (!object.contains(key))
        return QDate();
    const qint64 milliseconds = qint64(object.value(key).toDouble(0));
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc()).date();
}

RkDateRange RkDateRange::fromJson(const QJsonObject& object)
{
    return RkDateRange(decodeDate(object, theStartKey), decodeDate(object, theEndKey));
}

QJsonValue RkDateRange::date2Json(const QDate& date) const
{
    return QJsonValue(double(QDateTime(date, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch()));
}

void RkDateRange::toJson(QJsonObject* object) const
{
    if (!object)
        return;
    object->insert(theStartKey, date2Json(myMinimum));
    object->insert(theEndKey, date2Json(myMaximum));
}

qint64 RkDateRange::duration() const
{
    return myMinimum.daysTo(myMaximum);
}

RkDateRange RkDateRange::expandedByDays(int n) const
{
    const int half = n >= 0 ? (n + 1) / 2 : (n - 1) / 2;
    return RkDateRange(myMinimum.addDays(-half), myMaximum.addDays(half));
}

QDate RkDateRange::middle() const
{
    return myMinimum.addDays(myMinimum.daysTo(myMaximum) / 2);
}

QDate RkDateRange::lastIndexEvenIfUnvalid() const
{
    return isValid() ? myMaximum.addDays(1) : myMinimum;
}

QString RkDateRange::dateDescription(const QDate& today) const
{
    QDate first, last;
    if (isNull() || !effectiveBounds(myMinimum, myMaximum, &first, &last))
        return QString();
    if (first == last) {
        const QString relative = relativeDay(first, today);
        if (!relative.isNull())
            return relative;
        return dayAndMonth(first, first.year() != today.year());
    }
    const bool sameYear = first.year() == last.year();
    QString firstText;
    if (sameYear && first.month() == last.month())
        firstText = formatted(first, QStringLiteral("d."));
    else
        firstText = dayAndMonth(first, !sameYear);
    const QString lastText = dayAndMonth(last, !sameYear || last.year() != today.year());
    return firstText + theSeparator + lastText;
}

QString RkDateRange::dateDescriptionShorter(const QDate& today) const
{
    QDate first, last;
    if (!effectiveBounds(myMinimum, myMaximum, &first, &last))
        return QString();
    if (first == last) {
        const QString relative = relativeDay(first, today);
        if (!relative.isNull())
            return relative;
    }
    if (first.year() == last.year())
        return fourDigitYear(first.year());
    return fourDigitYear(first.year()) + theSeparator + fourDigitYear(last.year());
}
