#pragma once

#include <QDate>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>
#include <memory>
#include <unordered_map>

#include "RkCalendariumHoliday.h"
#include "RkCalendariumHolidayCacheKey.h"
#include "RkCalendariumHolidayConfig.h"
#include "RkCalendariumHolidayDayPrototype.h"
#include "RkCalendariumHolidayList.h"
#include "RkLocale.h"
#include "RkProvinceSpecification.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// Tells which days of a year are holidays, school vacations or moon-phase days
// for a calendar configuration. Reads one calendar entries file per calendar
// language; every year is computed afresh (callers cache the results).
//
// The tables are replaced as a whole by reloadData(): queries work on the
// tables they found when they started, so a reload may run while other threads
// ask.
class RKXML_EXPORT RkCalendariumHolidayCalculator : public QObject,
                                                    public RkSingleton<RkCalendariumHolidayCalculator>
{
    Q_OBJECT
    friend class RkSingleton<RkCalendariumHolidayCalculator>;

public:
    ~RkCalendariumHolidayCalculator() override;

    QList<RkLocale> availableLanguages() const;
    QStringList availableProvinces(const RkLocale& locale) const;

    RkCalendariumHolidayDayPrototype prototype(RkCalendariumHolidayDayId id,
                                               const RkCalendariumHolidayConfig& config) const;
    RkCalendariumHolidayType honoring(RkCalendariumHolidayDayId id, const RkCalendariumHolidayConfig& config) const;
    QString description(RkCalendariumHolidayDayId id, const RkCalendariumHolidayConfig& config) const;
    RkCalendariumHoliday createHoliday(const RkCalendariumHolidayConfig& config, const QDate& date,
                                       RkCalendariumHolidayDayId id) const;
    QList<RkCalendariumHolidayDayPrototype> allNationalDays(const RkCalendariumHolidayConfig& config) const;
    QDomElement loadCalendarEntries(const RkLocale& locale) const;

    // The computations of one year.
    static QDate eastern(int year);
    static QDate bussUndBettag(int year);
    // The age of the moon in days (0 to 29) at the date.
    static int moonPhase(const QDate& date);
    bool checkForHolidays(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList christmassRelatedDays(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList easternRelatedDays(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList nationalRelatedDays(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList schoolVacations(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList readSchoolVacations(const QDomElement& element, int year) const;
    RkCalendariumHolidayList moonPhases(const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList holidaysOfYear(const RkCalendariumHolidayCacheKey& key) const;

public Q_SLOTS:
    void reloadData();

private:
    RkCalendariumHolidayCalculator();

    struct LocaleHash {
        size_t operator()(const RkLocale& locale) const { return locale.hash(); }
    };
    // Everything read from the calendar entries files; never changed once built.
    struct Tables {
        QHash<RkProvinceSpecification, QMap<RkCalendariumHolidayDayId, RkCalendariumHolidayDayPrototype>> myDayPrototypes;
        QHash<RkProvinceSpecification, QList<RkCalendariumHolidayDayPrototype>> myDatedDays;
        std::unordered_map<RkLocale, QStringList, LocaleHash> myProvinces;
    };

    std::shared_ptr<const Tables> tables() const;
    std::shared_ptr<const Tables> readAllCalendarEntries() const;
    static void readHonorings(Tables* tables, const QDomElement& element, const RkProvinceSpecification& region);
    static RkCalendariumHolidayDayPrototype prototype(const Tables& tables, RkCalendariumHolidayDayId id,
                                                      const RkCalendariumHolidayConfig& config);
    static RkCalendariumHoliday createHoliday(const Tables& tables, const RkCalendariumHolidayConfig& config,
                                              const QDate& date, RkCalendariumHolidayDayId id);
    static QList<RkCalendariumHolidayDayPrototype> allNationalDays(const Tables& tables,
                                                                   const RkCalendariumHolidayConfig& config);
    RkCalendariumHolidayList christmassRelatedDays(const Tables& tables, const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList easternRelatedDays(const Tables& tables, const RkCalendariumHolidayCacheKey& key) const;
    RkCalendariumHolidayList nationalRelatedDays(const Tables& tables, const RkCalendariumHolidayCacheKey& key) const;

    mutable QReadWriteLock myTablesLock;
    std::shared_ptr<const Tables> myTables;
};
