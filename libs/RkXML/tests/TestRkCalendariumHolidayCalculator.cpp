#include <QSet>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkCalendarTestResources.h"
#include "RkCalendariumHolidayCalculator.h"
#include "RkTestRegistry.h"

class TestRkCalendariumHolidayCalculator : public QObject
{
    Q_OBJECT
    const RkLocale germany{QLocale::German, QLocale::Germany};

    RkCalendariumHolidayCalculator* calculator() const { return RkCalendariumHolidayCalculator::instance(); }

    RkCalendariumHolidayConfig config(const QString& province, int features = CALENDARIUM_FEATURE_HOLIDAYS) const
    {
        RkCalendariumHolidayConfig result;
        result.setLanguage(germany);
        result.setProvince(province);
        result.setFeatures(RkCalendariumFeaturesEnum(features));
        return result;
    }

    // "day: description (kind)" of each entry in the month, in list order.
    static QStringList month(const RkCalendariumHolidayList& list, int month)
    {
        QStringList lines;
        for (const RkCalendariumHoliday& entry : list)
            if (entry.date().month() == month)
                lines.append(QStringLiteral("%1: %2 (%3)")
                                 .arg(entry.date().day())
                                 .arg(entry.description(), entry.type().encode()));
        return lines;
    }

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void easter_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("easter");
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
        QTest::newRow("2038 latest") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285 earliest") << 2285 << QDate(2285, 3, 22);
        QTest::newRow("1954") << 1954 << QDate(1954, 4, 18);
        QTest::newRow("2049") << 2049 << QDate(2049, 4, 18);
        QTest::newRow("1818") << 1818 << QDate(1818, 3, 22);
        QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
    }
    void easter()
    {
        QFETCH(int, year);
        QFETCH(QDate, easter);
        QCOMPARE(RkCalendariumHolidayCalculator::eastern(year), easter);
    }

    void bussUndBettag()
    {
        QCOMPARE(RkCalendariumHolidayCalculator::bussUndBettag(2023), QDate(2023, 11, 22));
        QCOMPARE(RkCalendariumHolidayCalculator::bussUndBettag(2024), QDate(2024, 11, 20));
        QCOMPARE(RkCalendariumHolidayCalculator::bussUndBettag(2025), QDate(2025, 11, 19));
        QVERIFY(!RkCalendariumHolidayCalculator::bussUndBettag(0).isValid());
    }

    void languagesAndProvinces()
    {
        // English is a calendar language without an entries file; French and Dutch
        // have files without a country.
        QCOMPARE(calculator()->availableLanguages().size(), 2);
        QVERIFY(calculator()->availableProvinces(RkLocale(QLocale::French, QLocale::France)).isEmpty());
        QVERIFY(calculator()->availableLanguages().contains(germany));
        QCOMPARE(calculator()->availableProvinces(germany), QStringList({"Bayern", "Berlin", "Sachsen"}));
        QCOMPARE(calculator()->availableProvinces(RkLocale(QLocale::German, QLocale::Switzerland)),
                 QStringList({"Aargau", "Bern", "Zug"}));
        QVERIFY(calculator()->availableProvinces(RkLocale(QLocale::English, QLocale::UnitedKingdom)).isEmpty());
    }

    void provincesOverrideTheNation()
    {
        // Saxony names Shrove Monday without honouring it: switched off there.
        QCOMPARE(calculator()->honoring(20, config("Sachsen")).value(), NO_HOLIDAY);
        QCOMPARE(calculator()->description(20, config("Sachsen")), QString("Rosenmontag"));
        QCOMPARE(calculator()->honoring(20, config("Bayern")).value(), HOLIDAY_SHOW);
        // A province that the file does not know resolves through the nation.
        QCOMPARE(calculator()->honoring(20, config("Atlantis")).value(), HOLIDAY_SHOW);
        QCOMPARE(calculator()->honoring(10, config("Atlantis")).value(), NO_HOLIDAY);
        QCOMPARE(calculator()->honoring(10, config("Bayern")).value(), HOLIDAY_FREE);
        // The second "Bayern" is ignored with its days.
        QCOMPARE(calculator()->description(3, config("Bayern")), QString("Karfreitag"));
        // An id wins over a date.
        QCOMPARE(calculator()->prototype(4, config("Berlin")).abstractDate(), QString());
        QCOMPARE(calculator()->prototype(99, config("Bayern")).id(), -1);
        const RkCalendariumHoliday holiday = calculator()->createHoliday(config("Bayern"), QDate(2025, 1, 6), 1);
        QCOMPARE(holiday, RkCalendariumHoliday(QDate(2025, 1, 6), "Heilige Drei Könige", HOLIDAY_FREE));
    }

    void nationalDaysWithAnEmptyProvinceComeTwice()
    {
        RkCalendariumHolidayConfig nation = config(QString());
        QCOMPARE(nation.province(), QString("Bayern")); // an empty province cannot be set
        RkCalendariumHolidayConfig none;
        none.setLanguage(RkLocale(QLocale::German, QLocale::Switzerland));
        QVERIFY(calculator()->allNationalDays(none).isEmpty());
        const QList<RkCalendariumHolidayDayPrototype> berlin = calculator()->allNationalDays(config("Berlin"));
        QCOMPARE(berlin.size(), 2 + 4);
        QCOMPARE(berlin.first().description(), QString("Frauentag"));
        QCOMPARE(berlin.at(2).description(), QString("Tag der Deutschen Einheit"));
        QCOMPARE(berlin.at(2).abstractDate(), QString("XXXX-10-03"));
        QCOMPARE(berlin.at(3).abstractDate(), QString("0000-02-14"));
    }

    void datedDays()
    {
        const RkCalendariumHolidayList y2025 =
            calculator()->nationalRelatedDays(RkCalendariumHolidayCacheKey(2025, config("Berlin")));
        const RkCalendariumHolidayList y2026 =
            calculator()->nationalRelatedDays(RkCalendariumHolidayCacheKey(2026, config("Berlin")));
        QVERIFY(y2025.contains(RkCalendariumHoliday(QDate(2025, 10, 3), "Tag der Deutschen Einheit", HOLIDAY_FREE)));
        QVERIFY(y2026.contains(RkCalendariumHoliday(QDate(2026, 10, 3), "Tag der Deutschen Einheit", HOLIDAY_FREE)));
        QVERIFY(y2025.contains(RkCalendariumHoliday(QDate(2025, 5, 8), "Einmalig", HOLIDAY_FREE)));
        QVERIFY(y2026.filter(QDate(2026, 5, 8)).isEmpty());
        QVERIFY(y2026.contains(RkCalendariumHoliday(QDate(2026, 2, 14), "Valentinstag", HOLIDAY_SHOW)));
        // Neither "no date" nor a text without the pattern is ever listed.
        QCOMPARE(y2025.size(), 4);
        QCOMPARE(y2026.size(), 3);
    }

    void withoutHolidayFeaturesOnlyVacations()
    {
        const RkCalendariumHolidayCacheKey key(2025, config("Bayern", CALENDARIUM_FEATURE_VACATIONS));
        QVERIFY(!calculator()->checkForHolidays(key));
        QVERIFY(calculator()->christmassRelatedDays(key).isEmpty());
        QVERIFY(calculator()->easternRelatedDays(key).isEmpty());
        QVERIFY(calculator()->nationalRelatedDays(key).isEmpty());
        const RkCalendariumHolidayList year = calculator()->holidaysOfYear(key);
        QVERIFY(!year.isEmpty());
        QCOMPARE(year.filter(RkCalendariumHolidayType(HOLIDAY_SCHOOL)).size(), year.size());
        QVERIFY(calculator()->checkForHolidays(
            RkCalendariumHolidayCacheKey(2025, config("Bayern", CALENDARIUM_FEATURE_HOLIDAY_COLORS))));
        QVERIFY(calculator()->schoolVacations(RkCalendariumHolidayCacheKey(2025, config("Bayern"))).isEmpty());
    }

    void fixedAndEasterTablesAreComplete()
    {
        const RkCalendariumHolidayCacheKey key(2025, config("Bayern"));
        const RkCalendariumHolidayList fixed = calculator()->christmassRelatedDays(key);
        QCOMPARE(fixed.size(), 10);
        QCOMPARE(fixed.at(5).date(), QDate(2025, 11, 19));
        QCOMPARE(fixed.at(5).type().value(), NO_HOLIDAY); // not honoured in Bavaria
        const RkCalendariumHolidayList easter = calculator()->easternRelatedDays(key);
        QCOMPARE(easter.size(), 12);
        QCOMPARE(easter.at(0), RkCalendariumHoliday(QDate(2025, 3, 3), "Rosenmontag", HOLIDAY_SHOW));
        QCOMPARE(easter.at(1).date(), QDate(2025, 3, 5));
        QCOMPARE(easter.at(7), RkCalendariumHoliday(QDate(2025, 5, 29), "Christi Himmelfahrt", HOLIDAY_FREE));
        QCOMPARE(easter.at(11), RkCalendariumHoliday(QDate(2025, 8, 15), "Mariä Himmelfahrt", HOLIDAY_FREE));
    }

    void germanJune2025InBavaria()
    {
        const RkCalendariumHolidayList year = calculator()->holidaysOfYear(
            RkCalendariumHolidayCacheKey(2025, config("Bayern", CALENDARIUM_FEATURE_HOLIDAYS | CALENDARIUM_FEATURE_VACATIONS)));
        QStringList expected;
        for (int day = 10; day <= 20; ++day)
            expected.append(QStringLiteral("%1: Pfingstferien (school)").arg(day));
        expected += {"8: Pfingstsonntag (free)", "9: Pfingstmontag (free)", "19: Fronleichnam (free)"};
        QCOMPARE(month(year, 6), expected);
    }

    void germanDecember2025InBavaria()
    {
        const RkCalendariumHolidayList year = calculator()->holidaysOfYear(
            RkCalendariumHolidayCacheKey(2025, config("Bayern", CALENDARIUM_FEATURE_HOLIDAYS | CALENDARIUM_FEATURE_VACATIONS)));
        QStringList expected;
        for (int day = 22; day <= 31; ++day)
            expected.append(QStringLiteral("%1: Weihnachtsferien (school)").arg(day));
        expected += {"24: Heiligabend (show)", "25: 1. Weihnachtstag (free)", "26: 2. Weihnachtstag (free)",
                     "31: Silvester (show)"};
        QCOMPARE(month(year, 12), expected);
        // The Christmas vacation of 2024 reaches into January 2025.
        QCOMPARE(year.filter(QDate(2025, 1, 3)).size(), 1);
        QVERIFY(year.filter(QDate(2025, 1, 4)).isEmpty());
        QCOMPARE(month(year, 1).first(), QString("1: Weihnachtsferien (school)"));
    }

    void saxonyNovemberHasBussUndBettag()
    {
        const RkCalendariumHolidayList year =
            calculator()->holidaysOfYear(RkCalendariumHolidayCacheKey(2024, config("Sachsen")));
        QCOMPARE(month(year, 11), QStringList({"20: Buß- und Bettag (free)"}));
        QCOMPARE(month(year, 10), QStringList({"31: Reformationstag (free)", "3: Tag der Deutschen Einheit (free)"}));
        QVERIFY(month(year, 2).contains("14: Valentinstag (show)"));
        // Shrove Monday is switched off in Saxony, Ash Wednesday is not.
        QCOMPARE(month(year, 2).size(), 2);
    }

    void doublesAndEmptyKindsAreDropped()
    {
        const RkCalendariumHolidayList year =
            calculator()->holidaysOfYear(RkCalendariumHolidayCacheKey(2025, config("Bayern")));
        for (const RkCalendariumHoliday& entry : year)
            QVERIFY(entry.isValid());
        QCOMPARE(year.filterAwayDoubles().size(), year.size());
        // The national dated days come twice from allNationalDays for a config
        // whose province has none of its own, and once in the year.
        QCOMPARE(year.filter(QDate(2025, 10, 3)).size(), 1);
        // Saxony also dates Christmas Day itself: same date, text and kind, listed once.
        const RkCalendariumHolidayCacheKey saxony(2025, config("Sachsen"));
        QCOMPARE(calculator()->nationalRelatedDays(saxony).filter(QDate(2025, 12, 25)).size(), 1);
        QCOMPARE(calculator()->holidaysOfYear(saxony).filter(QDate(2025, 12, 25)).size(), 1);
    }

    void vacations()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<p><vacation start=\"2024-12-23\" end=\"2025-01-03\" name=\"W\"/></p>"));
        const QDomElement element = document.documentElement();
        QCOMPARE(calculator()->readSchoolVacations(element, 2024).size(), 9);
        QCOMPARE(calculator()->readSchoolVacations(element, 2024).first(),
                 RkCalendariumHoliday(QDate(2024, 12, 23), "W", HOLIDAY_SCHOOL));
        QCOMPARE(calculator()->readSchoolVacations(element, 2025).size(), 3);
        QCOMPARE(calculator()->readSchoolVacations(element, 2025).last().date(), QDate(2025, 1, 3));
    }

    void brokenVacationsAreWarnedAndSkipped()
    {
        // "2010-" is skipped silently; the reversed one and the long one warn.
        QTest::ignoreMessage(QtWarningMsg, "Something is wrong with Verdreht; from 2025-03-10 to 2025-03-01");
        QTest::ignoreMessage(QtWarningMsg, "Lang is 59days long.");
        const RkCalendariumHolidayList list = calculator()->schoolVacations(
            RkCalendariumHolidayCacheKey(2025, config("Sachsen", CALENDARIUM_FEATURE_VACATIONS)));
        QCOMPARE(list.size(), 60);
        QCOMPARE(list.first().date(), QDate(2025, 6, 1));
        QCOMPARE(list.last().date(), QDate(2025, 7, 30));
    }

    void moonPhaseDays()
    {
        const RkCalendariumHolidayConfig moon = config("Bayern", CALENDARIUM_FEATURE_MOONPHASES);
        const RkCalendariumHolidayList y2024 = calculator()->moonPhases(RkCalendariumHolidayCacheKey(2024, moon));
        QCOMPARE(y2024, RkCalendariumHolidayList({{QDate(2024, 1, 4), HOLIDAY_FULL_MOON},
                                                  {QDate(2024, 1, 11), HOLIDAY_WANING_CRESCENT},
                                                  {QDate(2024, 1, 18), HOLIDAY_NEW_MOON}}));
        // A child without a date still takes its phase.
        const RkCalendariumHolidayList y2025 = calculator()->moonPhases(RkCalendariumHolidayCacheKey(2025, moon));
        QCOMPARE(y2025, RkCalendariumHolidayList({{QDate(2025, 1, 6), HOLIDAY_NEW_MOON},
                                                  {QDate(2025, 1, 21), HOLIDAY_FULL_MOON},
                                                  {QDate(2025, 1, 29), HOLIDAY_WANING_CRESCENT}}));
        // Start 6 counts as 2.
        QCOMPARE(calculator()->moonPhases(RkCalendariumHolidayCacheKey(2026, moon)).first().type().value(),
                 HOLIDAY_GROWING_CRESCENT);
        QVERIFY(calculator()->moonPhases(RkCalendariumHolidayCacheKey(2027, moon)).isEmpty());
        QVERIFY(calculator()->moonPhases(RkCalendariumHolidayCacheKey(2024, config("Bayern"))).isEmpty());
        // Moon phases are not part of the year's list.
        QVERIFY(calculator()->holidaysOfYear(RkCalendariumHolidayCacheKey(2024, moon)).isEmpty());
    }

    void ageOfTheMoon()
    {
        QCOMPARE(RkCalendariumHolidayCalculator::moonPhase(QDate(2024, 1, 11)), 0);
        QCOMPARE(RkCalendariumHolidayCalculator::moonPhase(QDate(2024, 1, 25)), 14);
        QCOMPARE(RkCalendariumHolidayCalculator::moonPhase(QDate(2000, 1, 6)), 0);
        for (QDate day(1583, 1, 1); day.year() <= 2200; day = day.addDays(1)) {
            const int age = RkCalendariumHolidayCalculator::moonPhase(day);
            if (age < 0 || age > 29)
                QFAIL(qPrintable(day.toString(Qt::ISODate) + " " + QString::number(age)));
        }
    }

    void reloadWhileOthersRead()
    {
        const RkCalendariumHolidayCacheKey key(2025, config("Bayern"));
        const RkCalendariumHolidayList expected = calculator()->holidaysOfYear(key);
        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        QList<QThread*> readers;
        for (int i = 0; i < 3; ++i) {
            readers.append(QThread::create([&] {
                while (!stop.load()) {
                    if (calculator()->holidaysOfYear(key) != expected)
                        ++wrong;
                    if (calculator()->availableProvinces(germany).size() != 3)
                        ++wrong;
                }
            }));
            readers.last()->start();
        }
        for (int i = 0; i < 30; ++i)
            calculator()->reloadData();
        stop = true;
        for (QThread* reader : readers) {
            reader->wait();
            delete reader;
        }
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(calculator()->holidaysOfYear(key), expected);
    }
};

RK_REGISTER_TEST(TestRkCalendariumHolidayCalculator)
#include "TestRkCalendariumHolidayCalculator.moc"
