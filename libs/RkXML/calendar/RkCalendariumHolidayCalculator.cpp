#include "RkCalendariumHolidayCalculator.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>
#include <algorithm>
#include <cmath>

#include "RkCalendarWordsRegistry.h"
#include "RkRegularExpression.h"
#include "RkResourceFile.h"
#include "RkXMLLoader.h"
#include "RkXMLParser.h"

namespace {
const QString COUNTRY = QStringLiteral("country");
const QString NATIONWIDE = QStringLiteral("nationwide");
const QString PROVINCE = QStringLiteral("province");
const QString DAY = QStringLiteral("day");
const QString VACATION = QStringLiteral("vacation");
const QString NAME = QStringLiteral("name");

const RkRegularExpression& yyyymmdd()
{
    static const RkRegularExpression pattern(QStringLiteral("([\\w\\d]{4})\\D(\\d{1,2})\\D(\\d{1,2})"));
    return pattern;
}

const RkRegularExpression& monthDay()
{
    static const RkRegularExpression pattern(QStringLiteral("(\\d+)\\D+(\\d+)"));
    return pattern;
}

struct DatedId {
    int month;
    int day;
    RkCalendariumHolidayDayId id;
};
} // namespace

RkCalendariumHolidayCalculator::RkCalendariumHolidayCalculator() : myTables(readAllCalendarEntries()) {}

RkCalendariumHolidayCalculator::~RkCalendariumHolidayCalculator() = default;

std::shared_ptr<const RkCalendariumHolidayCalculator::Tables> RkCalendariumHolidayCalculator::tables() const
{
    QReadLocker lock(&myTablesLock);
    return myTables;
}

void RkCalendariumHolidayCalculator::reloadData()
{
    // Read outside the lock; readers keep the tables they hold until they finish.
    std::shared_ptr<const Tables> fresh = readAllCalendarEntries();
    QWriteLocker lock(&myTablesLock);
    myTables.swap(fresh);
}

QDomElement RkCalendariumHolidayCalculator::loadCalendarEntries(const RkLocale& locale) const
{
    RkResourceFile file(RESOURCE_FILE_CALENDAR_ENTRIES);
    file.setFileName(locale.name());
    return RkXMLLoader::loadDocumentElement(file.fileInfo(false, QString()));
}

std::shared_ptr<const RkCalendariumHolidayCalculator::Tables> RkCalendariumHolidayCalculator::readAllCalendarEntries()
    const
{
    auto result = std::make_shared<Tables>();
    const QList<RkLocale> languages = RkCalendarWordsRegistry::instance()->availableCalendarLanguages();
    for (const RkLocale& language : languages) {
        const QDomElement root = loadCalendarEntries(language);
        for (QDomElement country = root.firstChildElement(COUNTRY); !country.isNull();
             country = country.nextSiblingElement(COUNTRY)) {
            readHonorings(result.get(), country.firstChildElement(NATIONWIDE), RkProvinceSpecification(language, {}));
            QStringList provinces;
            for (QDomElement province = country.firstChildElement(PROVINCE); !province.isNull();
                 province = province.nextSiblingElement(PROVINCE)) {
                const QString name = province.attribute(NAME);
                if (name.isEmpty() || provinces.contains(name))
                    continue;
                provinces.append(name);
                readHonorings(result.get(), province, RkProvinceSpecification(language, name));
            }
            result->myProvinces.insert_or_assign(language, provinces);
        }
    }
    return result;
}

void RkCalendariumHolidayCalculator::readHonorings(Tables* tables, const QDomElement& element,
                                                   const RkProvinceSpecification& region)
{
    QMap<RkCalendariumHolidayDayId, RkCalendariumHolidayDayPrototype> days;
    QList<RkCalendariumHolidayDayPrototype> dated;
    for (QDomElement day = element.firstChildElement(DAY); !day.isNull(); day = day.nextSiblingElement(DAY)) {
        const RkCalendariumHolidayType type(day.attribute(QStringLiteral("honor")));
        bool ok = false;
        const QString idText = day.attribute(QStringLiteral("id")).trimmed();
        RkCalendariumHolidayDayId id = idText.toInt(&ok);
        if (!ok)
            id = -1;
        const QString description = day.attribute(NAME).trimmed();
        if (description.isEmpty())
            continue;
        if (id == -1)
            dated.append(RkCalendariumHolidayDayPrototype(description, type, day.attribute(QStringLiteral("date"))));
        else
            days.insert(id, RkCalendariumHolidayDayPrototype(description, type, id));
    }
    tables->myDayPrototypes.insert(region, days);
    tables->myDatedDays.insert(region, dated);
}

QList<RkLocale> RkCalendariumHolidayCalculator::availableLanguages() const
{
    const std::shared_ptr<const Tables> data = tables();
    QList<RkLocale> languages;
    for (const auto& entry : data->myProvinces)
        languages.append(entry.first);
    std::sort(languages.begin(), languages.end(), RkLocale::localeAwareSort);
    return languages;
}

QStringList RkCalendariumHolidayCalculator::availableProvinces(const RkLocale& locale) const
{
    const std::shared_ptr<const Tables> data = tables();
    const auto found = data->myProvinces.find(locale);
    if (found == data->myProvinces.end())
        return {};
    QStringList provinces = found->second;
    std::sort(provinces.begin(), provinces.end(), cmp_locale);
    return provinces;
}

RkCalendariumHolidayDayPrototype RkCalendariumHolidayCalculator::prototype(const Tables& tables,
                                                                          RkCalendariumHolidayDayId id,
                                                                          const RkCalendariumHolidayConfig& config)
{
    for (const RkProvinceSpecification& region :
         {config.provinceSpecification(), RkProvinceSpecification(config.language(), QString())}) {
        const auto found = tables.myDayPrototypes.constFind(region);
        if (found != tables.myDayPrototypes.constEnd()) {
            const auto day = found->constFind(id);
            if (day != found->constEnd())
                return day.value();
        }
    }
    return RkCalendariumHolidayDayPrototype();
}

RkCalendariumHolidayDayPrototype RkCalendariumHolidayCalculator::prototype(
    RkCalendariumHolidayDayId id, const RkCalendariumHolidayConfig& config) const
{
    return prototype(*tables(), id, config);
}

RkCalendariumHolidayType RkCalendariumHolidayCalculator::honoring(RkCalendariumHolidayDayId id,
                                                                  const RkCalendariumHolidayConfig& config) const
{
    return prototype(id, config).type();
}

QString RkCalendariumHolidayCalculator::description(RkCalendariumHolidayDayId id,
                                                    const RkCalendariumHolidayConfig& config) const
{
    return prototype(id, config).description();
}

RkCalendariumHoliday RkCalendariumHolidayCalculator::createHoliday(const Tables& tables,
                                                                   const RkCalendariumHolidayConfig& config,
                                                                   const QDate& date, RkCalendariumHolidayDayId id)
{
    const RkCalendariumHolidayDayPrototype day = prototype(tables, id, config);
    return RkCalendariumHoliday(date, day.description(), day.type());
}

RkCalendariumHoliday RkCalendariumHolidayCalculator::createHoliday(const RkCalendariumHolidayConfig& config,
                                                                   const QDate& date,
                                                                   RkCalendariumHolidayDayId id) const
{
    return createHoliday(*tables(), config, date, id);
}

QList<RkCalendariumHolidayDayPrototype> RkCalendariumHolidayCalculator::allNationalDays(
    const Tables& tables, const RkCalendariumHolidayConfig& config)
{
    return tables.myDatedDays.value(config.provinceSpecification())
           + tables.myDatedDays.value(RkProvinceSpecification(config.language(), QString()));
}

QList<RkCalendariumHolidayDayPrototype> RkCalendariumHolidayCalculator::allNationalDays(
    const RkCalendariumHolidayConfig& config) const
{
    return allNationalDays(*tables(), config);
}

QDate RkCalendariumHolidayCalculator::eastern(int year)
{
    const int g = year % 19;
    const int c = year / 100;
    const int h = (c - year / 400 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - c + year / 400) % 7;
    const int l = i - j;
    if (l > 3)
        return QDate(year, 4, l - 3);
    return QDate(year, 3, l + 28);
}

QDate RkCalendariumHolidayCalculator::bussUndBettag(int year)
{
    QDate day(year, 11, 22);
    if (!day.isValid())
        return day;
    while (day.dayOfWeek() != Qt::Wednesday)
        day = day.addDays(-1);
    return day;
}

int RkCalendariumHolidayCalculator::moonPhase(const QDate& date)
{
    constexpr double rad = 0.0174532925;
    const double y = date.year();
    const double m = date.month();
    const int n = int(std::floor(((m - 0.5) / 12.0 + (y - 1900.0)) * 12.37));
    const double c = n;
    const double t = c / 1236.85;
    const double s1 = std::sin((359.2242 + 29.105356 * c) * rad);
    const double s2 = std::sin((306.0253 + 385.816918 * c + 0.01073 * t * t) * rad);
    const double b = (0.0001178 - 0.000000155 * t) * t * t + (1.53058868 * c + 0.75933);
    const double x = ((0.1734 - 0.000393 * t) * s1 - 0.4068 * s2) + b;
    const double i = x > 0 ? std::floor(x) : std::ceil(x - 1);
    const qint64 newMoon = qint64(28 * c + 2415020 + i);
    return int((date.toJulianDay() - newMoon + 30) % 30);
}

bool RkCalendariumHolidayCalculator::checkForHolidays(const RkCalendariumHolidayCacheKey& key) const
{
    return key.config().features().matches(
        RkCalendariumFeaturesEnum(CALENDARIUM_FEATURE_HOLIDAYS | CALENDARIUM_FEATURE_HOLIDAY_COLORS));
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::christmassRelatedDays(
    const RkCalendariumHolidayCacheKey& key) const
{
    return christmassRelatedDays(*tables(), key);
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::christmassRelatedDays(
    const Tables& data, const RkCalendariumHolidayCacheKey& key) const
{
    RkCalendariumHolidayList result;
    if (!checkForHolidays(key))
        return result;
    const int year = key.year();
    const RkCalendariumHolidayConfig config = key.config();
    static const DatedId before[] = {{1, 1, 19}, {1, 6, 1}, {5, 1, 6}, {10, 31, 12}, {11, 1, 13}};
    static const DatedId after[] = {{12, 24, 15}, {12, 25, 16}, {12, 26, 17}, {12, 31, 18}};
    for (const DatedId& day : before)
        result.append(createHoliday(data, config, QDate(year, day.month, day.day), day.id));
    result.append(createHoliday(data, config, bussUndBettag(year), 14));
    for (const DatedId& day : after)
        result.append(createHoliday(data, config, QDate(year, day.month, day.day), day.id));
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::easternRelatedDays(
    const RkCalendariumHolidayCacheKey& key) const
{
    return easternRelatedDays(*tables(), key);
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::easternRelatedDays(
    const Tables& data, const RkCalendariumHolidayCacheKey& key) const
{
    RkCalendariumHolidayList result;
    if (!checkForHolidays(key))
        return result;
    const QDate easter = eastern(key.year());
    const RkCalendariumHolidayConfig config = key.config();
    static const struct {
        int offset;
        RkCalendariumHolidayDayId id;
    } days[] = {{-48, 20}, {-46, 21}, {-7, 22}, {-3, 2}, {-2, 3}, {0, 4}, {1, 5}, {39, 7}, {49, 8}, {50, 9}, {60, 10}};
    for (const auto& day : days)
        result.append(createHoliday(data, config, easter.addDays(day.offset), day.id));
    result.append(createHoliday(data, config, QDate(key.year(), 8, 15), 11));
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::nationalRelatedDays(
    const RkCalendariumHolidayCacheKey& key) const
{
    return nationalRelatedDays(*tables(), key);
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::nationalRelatedDays(
    const Tables& data, const RkCalendariumHolidayCacheKey& key) const
{
    RkCalendariumHolidayList result;
    if (!checkForHolidays(key))
        return result;
    const int year = key.year();
    for (const RkCalendariumHolidayDayPrototype& day : allNationalDays(data, key.config())) {
        const QRegularExpressionMatch match = yyyymmdd().match(day.abstractDate());
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int dayYear = match.captured(1).toInt(&ok, 10);
        if (ok && dayYear != 0 && dayYear != year)
            continue;
        const QDate date(year, match.captured(2).toInt(), match.captured(3).toInt());
        result.append(RkCalendariumHoliday(date, day.description(), day.type()));
    }
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::schoolVacations(const RkCalendariumHolidayCacheKey& key) const
{
    RkCalendariumHolidayList result;
    const RkCalendariumHolidayConfig config = key.config();
    if (!config.hasFeatures(CALENDARIUM_FEATURE_VACATIONS))
        return result;
    const QDomElement root = loadCalendarEntries(config.language());
    for (QDomElement country = root.firstChildElement(COUNTRY); !country.isNull();
         country = country.nextSiblingElement(COUNTRY)) {
        result += readSchoolVacations(country.firstChildElement(NATIONWIDE), key.year());
        for (QDomElement province = country.firstChildElement(PROVINCE); !province.isNull();
             province = province.nextSiblingElement(PROVINCE)) {
            if (province.attribute(NAME) == config.province())
                result += readSchoolVacations(province, key.year());
        }
    }
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::readSchoolVacations(const QDomElement& element,
                                                                             int year) const
{
    RkCalendariumHolidayList result;
    for (QDomElement vacation = element.firstChildElement(VACATION); !vacation.isNull();
         vacation = vacation.nextSiblingElement(VACATION)) {
        const QString startText = vacation.attribute(QStringLiteral("start"));
        const QString endText = vacation.attribute(QStringLiteral("end"));
        const QString name = vacation.attribute(NAME);
        const QDate start = QDate::fromString(startText, Qt::ISODate);
        const QDate end = QDate::fromString(endText, Qt::ISODate);
        if (!start.isValid() || !end.isValid() || end < start) {
            // Two old data files carry these placeholders; they are known and harmless.
            if (startText != QLatin1String("2010-") && startText != QLatin1String("2011-"))
                qWarning().noquote() << QStringLiteral("Something is wrong with %1; from %2 to %3")
                                            .arg(name, startText, endText);
            continue;
        }
        const qint64 length = start.daysTo(end);
        if (length > 50)
            qWarning().noquote() << QStringLiteral("%1 is %2days long.").arg(name).arg(length);
        for (QDate day = start; day <= end; day = day.addDays(1))
            if (day.year() == year)
                result.append(RkCalendariumHoliday(day, name, HOLIDAY_SCHOOL));
    }
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::moonPhases(const RkCalendariumHolidayCacheKey& key) const
{
    RkCalendariumHolidayList result;
    if (!key.config().hasFeatures(CALENDARIUM_FEATURE_MOONPHASES))
        return result;
    const int year = key.year();
    const QDomElement root =
        RkXMLLoader::loadDocumentElement(RkResourceFile(RESOURCE_FILE_MOONPHASES).fileInfo(false, QString()));
    for (QDomElement block = root.firstChildElement(); !block.isNull(); block = block.nextSiblingElement()) {
        if (block.attribute(QStringLiteral("count")).trimmed().toInt() != year)
            continue;
        QList<RkCalendariumHolidayTypeEnum> phases = {HOLIDAY_NEW_MOON, HOLIDAY_GROWING_CRESCENT, HOLIDAY_FULL_MOON,
                                                      HOLIDAY_WANING_CRESCENT};
        const int start = block.attribute(QStringLiteral("start")).trimmed().toInt();
        for (int turn = 1; turn < start; ++turn)
            phases.append(phases.takeFirst());
        for (QDomElement day = block.firstChildElement(); !day.isNull(); day = day.nextSiblingElement()) {
            const RkCalendariumHolidayTypeEnum phase = phases.takeFirst();
            phases.append(phase);
            const QRegularExpressionMatch match = monthDay().match(day.text());
            if (match.hasMatch())
                result.append(
                    RkCalendariumHoliday(QDate(year, match.captured(1).toInt(), match.captured(2).toInt()), phase));
        }
    }
    return result;
}

RkCalendariumHolidayList RkCalendariumHolidayCalculator::holidaysOfYear(const RkCalendariumHolidayCacheKey& key) const
{
    // One set of tables for the whole year, even when a reload runs meanwhile.
    const std::shared_ptr<const Tables> data = tables();
    RkCalendariumHolidayList all = schoolVacations(key);
    all += christmassRelatedDays(*data, key);
    all += easternRelatedDays(*data, key);
    all += nationalRelatedDays(*data, key);
    return all.filterAway(NO_HOLIDAY).filterAwayDoubles();
}
