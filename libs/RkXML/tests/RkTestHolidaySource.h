#pragma once

// A small holiday source for tests: entries and pictures per date, and a count
// of the questions it was asked.

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

#include "RkAbstractHolidayCache.h"
#include "RkCalendariumHolidayCalculator.h"

class RkTestHolidaySource : public RkAbstractHolidayCache
{
public:
    void add(const QDate& date, const QString& text, RkCalendariumHolidayTypeEnum type = HOLIDAY_SHOW)
    {
        QMutexLocker lock(&myMutex);
        myEntries[date].append({text, type});
    }
    void setPicture(const QDate& date, const QString& path, const QSize& size)
    {
        QMutexLocker lock(&myMutex);
        myPictures.insert(date, {path, size});
    }
    void clear()
    {
        QMutexLocker lock(&myMutex);
        myEntries.clear();
        myPictures.clear();
    }

    bool hasHolidayOfType(const RkCalendariumContentKey& key, const RkCalendariumHolidayType& type) override
    {
        ++myQuestions;
        QMutexLocker lock(&myMutex);
        for (const auto& entry : myEntries.value(key.date()))
            if (RkCalendariumHolidayType(entry.second).matches(type))
                return true;
        return false;
    }
    QStringList descriptions(const RkCalendariumContentKey& key) override
    {
        ++myQuestions;
        QMutexLocker lock(&myMutex);
        QStringList texts;
        for (const auto& entry : myEntries.value(key.date()))
            texts.append(entry.first);
        return texts;
    }
    QPair<QString, QSize> imageFile(const RkCalendariumContentKey& key) const override
    {
        ++myQuestions;
        QMutexLocker lock(&myMutex);
        return myPictures.value(key.date(), {QString(), QSize(-1, -1)});
    }

    int questions() const { return myQuestions.load(); }

private:
    mutable QMutex myMutex;
    QMap<QDate, QList<QPair<QString, RkCalendariumHolidayTypeEnum>>> myEntries;
    QMap<QDate, QPair<QString, QSize>> myPictures;
    mutable std::atomic<int> myQuestions{0};
};

// Public holidays and school vacations of the holiday calculator, per day of the
// key's configuration: what the calendar library's holiday cache answers.
class RkTestCalculatorSource : public RkAbstractHolidayCache
{
public:
    bool hasHolidayOfType(const RkCalendariumContentKey& key, const RkCalendariumHolidayType& type) override
    {
        for (const RkCalendariumHoliday& entry : entries(key))
            if (entry.type().matches(type))
                return true;
        return false;
    }
    QStringList descriptions(const RkCalendariumContentKey& key) override
    {
        QStringList texts;
        for (const RkCalendariumHoliday& entry : entries(key))
            if (!entry.description().isEmpty())
                texts.append(entry.description());
        return texts;
    }
    QPair<QString, QSize> imageFile(const RkCalendariumContentKey&) const override
    {
        return {QString(), QSize(-1, -1)};
    }

private:
    static RkCalendariumHolidayList entries(const RkCalendariumContentKey& key)
    {
        if (!key.isValid())
            return {};
        const RkCalendariumHolidayCacheKey yearKey(key.date().year(), key.config().holidayConfig());
        return RkCalendariumHolidayCalculator::instance()->holidaysOfYear(yearKey).filter(key.date());
    }
};
