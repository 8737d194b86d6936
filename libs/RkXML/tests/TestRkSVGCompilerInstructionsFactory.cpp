#include <QTest>
#include <QThread>

#include "RkCalendarTestResources.h"
#include "RkSVGCompilerInstructionsFactory.h"
#include "RkTestHolidaySource.h"
#include "RkTestRegistry.h"

class TestRkSVGCompilerInstructionsFactory : public QObject
{
    Q_OBJECT
    RkTestHolidaySource myEvents;
    RkTestHolidaySource myHolidays;
    RkTestCalculatorSource myCalculator;

    static RkSVGCompilerInstructionsFactory* factory() { return RkSVGCompilerInstructionsFactory::instance(); }

    static RkCalendariumContentKey keyOf(int year, int month, int features = 0, const QString& province = "Bayern")
    {
        RkCalendariumHolidayConfig config;
        config.setLanguage(RkLocale(QLocale::German, QLocale::Germany));
        config.setProvince(province);
        config.setFeatures(RkCalendariumFeaturesEnum(features));
        return RkCalendariumContentKey(RkCalendariumContentConfig(QDate(year, month, 1), config),
                                       RkProjectIdentifier("project", false));
    }

    // The value that remains: the compiler applies the newest first, so the
    // first one added wins.
    static QString textOf(const RkSVGCompilerInstructions& set, const QString& id)
    {
        QString value = QStringLiteral("<none>");
        for (const RkSVGCompilerInstruction& instruction : set.replacements(id))
            if (instruction.type() == RkSVGCompilerInstruction::SetText)
                value = instruction.targetValue();
        return value;
    }
    static QString attributeOf(const RkSVGCompilerInstructions& set, const QString& id, const QString& attribute)
    {
        QString value = QStringLiteral("<none>");
        for (const RkSVGCompilerInstruction& instruction : set.replacements(id))
            if (instruction.type() == RkSVGCompilerInstruction::SetAttribute
                && instruction.targetAttribute() == attribute)
                value = instruction.targetValue();
        return value;
    }
    static QString classOf(const RkSVGCompilerInstructions& set, const QString& id)
    {
        return attributeOf(set, id, "class");
    }
    static RkSVGCompilerInstructions section(const QString& prefix, const RkCalendariumContentKey& key)
    {
        RkSVGCompilerInstructions set("vebo:cal");
        factory()->addInstructions(set, prefix, key);
        return set;
    }

private Q_SLOTS:
    void initTestCase()
    {
        RkCalendarTestResources::install();
        factory()->addHolidayCache(&myEvents);
        factory()->addHolidayCache(&myHolidays);
    }
    void init()
    {
        myEvents.clear();
        myHolidays.clear();
    }

    void helpers()
    {
        QCOMPARE(RkSVGCompilerInstructionsFactory::key("month_full", "cm"), QString("cm_month_full"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::key("day%2_style", "cm", "23"), QString("cm_day23_style"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::key("week-%1_style", "lcm", 4), QString("lcm_week-4_style"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(7), QString("07"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(0), QString("00"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(31), QString("31"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(QString()), QString());
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(QString("5")), QString("05"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::as2D(QString("12")), QString("12"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::weekDayType(6), QString("saturday"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::weekDayType(7), QString("sunday"));
        QCOMPARE(RkSVGCompilerInstructionsFactory::weekDayType(0), QString("weekday"));
        const RkCalendariumHolidayConfig config = keyOf(2025, 1).config().holidayConfig();
        QCOMPARE(factory()->monthLong(config, 3), QString("März"));
        QCOMPARE(factory()->monthShort(config, 10), QString("Okt"));
        QCOMPARE(factory()->calendarWeekShort(config), QString("KW"));
        QCOMPARE(factory()->calendarWeekLong(config), QString("Kalenderwoche"));
    }

    void monthInstructions()
    {
        const RkSVGCompilerInstructions set = section("cm", keyOf(2025, 3));
        QCOMPARE(textOf(set, "cm_month_full_uc"), QString("MÄRZ"));
        QCOMPARE(textOf(set, "cm_month_full"), QString("März"));
        QCOMPARE(textOf(set, "cm_month_short_uc"), QString("MÄR"));
        QCOMPARE(textOf(set, "cm_month_number2d"), QString("03"));
        QCOMPARE(textOf(set, "cm_month_number"), QString("3"));
        QCOMPARE(textOf(set, "cm_year"), QString("2025"));
        QCOMPARE(classOf(set, "cm_month03_style"), QString("cal_current_month"));
        QCOMPARE(classOf(set, "cm_month11_style"), QString("cal_month11"));
    }

    void wholeSetInJanuary()
    {
        const RkSVGCompilerInstructions set = factory()->createInstructions(keyOf(2025, 1));
        QCOMPARE(set.attributeName(), QString("vebo:cal"));
        QCOMPARE(set.description(), QString("Wed Jan 1 2025"));
        QCOMPARE(textOf(set, "cov_start_year"), QString("2025"));
        QCOMPARE(textOf(set, "cov_end_year"), QString("2025"));
        QCOMPARE(classOf(set, "cov_oneyear_style"), QString("cov_oneyear"));
        QCOMPARE(classOf(set, "cov_twoyears_style"), QString("cov_twoyears_empty"));
        // Every section is there, each from its own month.
        QCOMPARE(textOf(set, "lpm_month_full"), QString("Dezember"));
        QCOMPARE(textOf(set, "lm11_month_full"), QString("Dezember"));
        QCOMPARE(textOf(set, "m11_year"), QString("2025"));
        QCOMPARE(textOf(set, "pm_year"), QString("2024"));
        QCOMPARE(textOf(set, "nm_month_number"), QString("2"));
        QCOMPARE(textOf(set, "m05_month_number"), QString("6"));
    }

    void wholeSetInMarchSpansTwoYears()
    {
        const RkSVGCompilerInstructions set = factory()->instructions(keyOf(2025, 3));
        QCOMPARE(textOf(set, "cov_start_year"), QString("2025"));
        QCOMPARE(textOf(set, "cov_end_year"), QString("2026"));
        QCOMPARE(classOf(set, "cov_oneyear_style"), QString("cov_oneyear_empty"));
        QCOMPARE(classOf(set, "cov_twoyears_style"), QString("cov_twoyears"));
        QCOMPARE(textOf(set, "m10_year"), QString("2026"));
    }

    void shortYear()
    {
        QCOMPARE(textOf(section("cm", keyOf(2005, 6)), "cm_year_short"), QString("05"));
        QCOMPARE(textOf(section("cm", keyOf(2000, 6)), "cm_year_short"), QString("00"));
    }

    void weekRows_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("rows");
        QTest::newRow("February 2021, 28 days from a Monday") << 2021 << 2 << 4;
        QTest::newRow("March 2026, 31 days from a Sunday") << 2026 << 3 << 6;
        QTest::newRow("June 2025") << 2025 << 6 << 6;
        QTest::newRow("October 2025") << 2025 << 10 << 5;
    }
    void weekRows()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, rows);
        const RkSVGCompilerInstructions set = section("cm", keyOf(year, month));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(classOf(set, QStringLiteral("cm_week%1_style").arg(i)),
                     i < rows ? QStringLiteral("cm_cal_week%1").arg(i) : QStringLiteral("cm_cal_week_empty"));
        QCOMPARE(textOf(set, "cm_weekcaption_short"), QString("KW"));
        QCOMPARE(textOf(set, "cm_weekcaption"), QString("Kalenderwoche"));
        const QDate first(year, month, 1);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(textOf(set, QStringLiteral("cm_week%1").arg(i)),
                     QString::number(first.addDays(7 * i).weekNumber()));
        // List sections get no row classes.
        QVERIFY(section("lcm", keyOf(year, month)).replacements("lcm_week0_style").isEmpty());
    }

    void blockFebruary2026()
    {
        const RkSVGCompilerInstructions set = section("cm", keyOf(2026, 2));
        QCOMPARE(textOf(set, "cm_day06"), QString("1"));
        QCOMPARE(textOf(set, "cm_day2d06"), QString("01"));
        QCOMPARE(classOf(set, "cm_day06_style"), QString("cm_cal_sunday0"));
        QCOMPARE(attributeOf(set, "cm_day06_style", "id"), QString("Day_2026-02-01"));
        for (const char* cell : {"00", "01", "02", "03", "04"}) {
            QCOMPARE(classOf(set, QStringLiteral("cm_day%1_style").arg(cell)), QString("cm_cal_weekday_empty"));
            QCOMPARE(textOf(set, QStringLiteral("cm_day%1").arg(cell)), QString());
            QCOMPARE(textOf(set, QStringLiteral("cm_day2d%1").arg(cell)), QString());
            QCOMPARE(attributeOf(set, QStringLiteral("cm_day%1_style").arg(cell), "id"), QString("<none>"));
        }
        QCOMPARE(classOf(set, "cm_day05_style"), QString("cm_cal_saturday_empty"));
        QCOMPARE(textOf(set, "cm_day45"), QString("28"));
        QCOMPARE(classOf(set, "cm_day45_style"), QString("cm_cal_saturday4"));
        QCOMPARE(textOf(set, "cm_day46"), QString());
        QCOMPARE(classOf(set, "cm_day46_style"), QString("cm_cal_sunday_empty"));
        for (int r = 5; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                QCOMPARE(textOf(set, QStringLiteral("cm_day%1%2").arg(r).arg(c)), QString());
        QCOMPARE(textOf(set, "cm_dayname_short0"), QString("Mo"));
        QCOMPARE(textOf(set, "cm_dayname_short_uc6"), QString("SO"));
        QCOMPARE(textOf(set, "cm_dayname3"), QString("Donnerstag"));
        QCOMPARE(textOf(set, "cm_dayname_uc5"), QString("SAMSTAG"));
    }

    void blockDayOffLooksLikeSunday()
    {
        myHolidays.add(QDate(2025, 10, 3), "Tag der Deutschen Einheit", HOLIDAY_FREE);
        myEvents.add(QDate(2025, 10, 3), "Oma besuchen");
        const RkSVGCompilerInstructions set = section("cm", keyOf(2025, 10));
        QCOMPARE(textOf(set, "cm_day02"), QString("1"));
        QCOMPARE(classOf(set, "cm_day04_style"), QString("cm_cal_sunday0"));
        QCOMPARE(attributeOf(set, "cm_day04_style", "id"), QString("Day_2025-10-03"));
        // The user's events come first.
        QCOMPARE(textOf(set, "cm_holiday040"), QString("Oma besuchen"));
        QCOMPARE(textOf(set, "cm_holiday041"), QString("Tag der Deutschen Einheit"));
        QCOMPARE(classOf(set, "cm_holiday041_style"), QString("other_event"));
        QCOMPARE(textOf(set, "cm_holiday042"), QString());
        QCOMPARE(classOf(set, "cm_holiday042_style"), QString("no_event"));
        QCOMPARE(classOf(set, "cm_day03_style"), QString("cm_cal_weekday0"));
        QCOMPARE(textOf(set, "cm_holidays"), QString("3: Oma besuchen,Tag der Deutschen Einheit"));
    }

    void tenEntriesAtMost()
    {
        for (int i = 0; i < 12; ++i)
            myEvents.add(QDate(2025, 10, 15), QStringLiteral("Eintrag %1").arg(i));
        const RkSVGCompilerInstructions block = section("cm", keyOf(2025, 10));
        // 15 October 2025 is a Wednesday in the third row.
        QCOMPARE(textOf(block, "cm_holiday229"), QString("Eintrag 9"));
        QVERIFY(block.replacements("cm_holiday2210").isEmpty());
        for (int j = 0; j < 10; ++j) {
            QCOMPARE(textOf(block, QStringLiteral("cm_holiday23%1").arg(j)), QString());
            QCOMPARE(classOf(block, QStringLiteral("cm_holiday23%1_style").arg(j)), QString("no_event"));
        }
        const RkSVGCompilerInstructions list = section("lcm", keyOf(2025, 10));
        QCOMPARE(textOf(list, "lcm_holiday149"), QString("Eintrag 9"));
        QCOMPARE(textOf(list, "lcm_holiday150"), QString());
        QVERIFY(list.replacements("lcm_holiday140_style").isEmpty());
    }

    void holidaySummary()
    {
        myEvents.add(QDate(2025, 8, 3), "A");
        myHolidays.add(QDate(2025, 8, 31), "B");
        myHolidays.add(QDate(2025, 8, 31), "C");
        myHolidays.add(QDate(2025, 9, 1), "not in August");
        QCOMPARE(textOf(section("cm", keyOf(2025, 8)), "cm_holidays"), QString("3: A - 31: B,C"));
        QCOMPARE(textOf(section("cm", keyOf(2025, 7)), "cm_holidays"), QString());
    }

    void pictures()
    {
        myEvents.setPicture(QDate(2025, 10, 8), "/pictures/event.jpg", QSize(640, 480));
        myHolidays.setPicture(QDate(2025, 10, 8), "/pictures/holiday.jpg", QSize(10, 10));
        myHolidays.setPicture(QDate(2025, 10, 9), "/pictures/holiday.jpg", QSize(10, 20));
        const RkSVGCompilerInstructions set = section("cm", keyOf(2025, 10));
        // 8 October 2025: Wednesday of the second row.
        QCOMPARE(attributeOf(set, "cm_imageholiday12", "xlink:href"), QString("/pictures/event.jpg"));
        QCOMPARE(attributeOf(set, "cm_imageholiday12", "vebo:imagewidth"), QString("640"));
        QCOMPARE(attributeOf(set, "cm_imageholiday12", "vebo:imageheight"), QString("480"));
        QCOMPARE(attributeOf(set, "cm_imageholiday13", "vebo:imageheight"), QString("20"));
        QVERIFY(set.replacements("cm_imageholiday14").isEmpty());
        const RkSVGCompilerInstructions list = section("lcm", keyOf(2025, 10));
        QCOMPARE(attributeOf(list, "lcm_imageholiday07", "xlink:href"), QString("/pictures/event.jpg"));
        const QPair<QString, QSize> none = factory()->holidayImageAt(keyOf(2025, 10).moveToDayInMonth(1));
        QVERIFY(none.first.isEmpty());
        QCOMPARE(none.second, QSize(-1, -1));
    }

    void listOfAThirtyDayMonthFromATuesday()
    {
        // April 2025 begins on a Tuesday and has 30 days.
        myHolidays.add(QDate(2025, 4, 18), "Karfreitag", HOLIDAY_FREE);
        const RkSVGCompilerInstructions set = section("lcm", keyOf(2025, 4));
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(classOf(set, QStringLiteral("lcm_day0%1_style").arg(i)),
                     QStringLiteral("lcm_cal_%1").arg(i == 4 ? "saturday0" : "weekday0"));
        QCOMPARE(classOf(set, "lcm_day05_style"), QString("lcm_cal_sunday0"));
        QCOMPARE(classOf(set, "lcm_dayname05_style"), QString("lcm_cal_sunday0"));
        QCOMPARE(classOf(set, "lcm_week00_style"), QString("lcm_cal_week_empty"));
        QCOMPARE(classOf(set, "lcm_week06_style"), QString("lcm_cal_week1"));
        QCOMPARE(classOf(set, "lcm_day06_style"), QString("lcm_cal_weekday1"));
        QCOMPARE(textOf(set, "lcm_week06"), QString("15"));
        QCOMPARE(textOf(set, "lcm_dayname03"), QString("Freitag"));
        QCOMPARE(textOf(set, "lcm_dayname_short_uc03"), QString("FR"));
        // Good Friday is a day off: styled like a Sunday.
        QCOMPARE(classOf(set, "lcm_day17_style"), QString("lcm_cal_sunday2"));
        QCOMPARE(attributeOf(set, "lcm_day17_style", "id"), QString("Day_2025-04-18"));
        QCOMPARE(textOf(set, "lcm_holiday170"), QString("Karfreitag"));
        QCOMPARE(textOf(set, "lcm_day29"), QString("30"));
        QCOMPARE(textOf(set, "lcm_day2d08"), QString("09"));
        // Row "30" lies outside the month.
        QCOMPARE(textOf(set, "lcm_day30"), QString());
        QCOMPARE(textOf(set, "lcm_day2d30"), QString());
        QCOMPARE(textOf(set, "lcm_dayname30"), QString());
        QCOMPARE(textOf(set, "lcm_week30"), QString());
        QCOMPARE(classOf(set, "lcm_day30_style"), QString("lcm_cal_weekday_empty"));
        QCOMPARE(classOf(set, "lcm_dayname30_style"), QString("lcm_cal_weekday_empty"));
        QCOMPARE(classOf(set, "lcm_week30_style"), QString("lcm_cal_week_empty"));
        QCOMPARE(attributeOf(set, "lcm_day30_style", "id"), QString("<none>"));
        QVERIFY(set.replacements("lcm_holiday300").isEmpty());
        for (int k = 0; k < 7; ++k)
            QCOMPARE(classOf(set, QStringLiteral("lcm_week-%1_style").arg(k)), QString("lcm_cal_week_empty"));
    }

    void setsOnSeveralThreadsAtOnce()
    {
        // The day-name cache is filled from several threads at once, one language each.
        const QList<RkLocale> languages = {RkLocale(QLocale::German, QLocale::Germany),
                                           RkLocale(QLocale::English, QLocale::UnitedKingdom),
                                           RkLocale(QLocale::French, QLocale::France),
                                           RkLocale(QLocale::German, QLocale::Austria)};
        QList<RkSVGCompilerInstructions> sets(languages.size());
        QList<QThread*> threads;
        for (int i = 0; i < languages.size(); ++i) {
            threads.append(QThread::create([&sets, &languages, i] {
                RkCalendariumContentKey key = keyOf(2025, 11);
                RkCalendariumHolidayConfig config = key.config().holidayConfig();
                config.setLanguage(languages.at(i));
                key = RkCalendariumContentKey(RkCalendariumContentConfig(key.date(), config), key.project());
                sets[i] = factory()->createInstructions(key);
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(textOf(sets.at(0), "cm_month_full"), QString("November"));
        QCOMPARE(textOf(sets.at(1), "cm_dayname0"), QString("Monday"));
        QCOMPARE(textOf(sets.at(3), "lcm_dayname_short00"), QString("Sa"));
        QVERIFY(sets.at(0) == sets.at(3));
    }

    void germanJune2025WithTheCalculator()
    {
        // Registered here, the last test, so that the earlier ones hear only the two own sources.
        factory()->addHolidayCache(&myCalculator);
        const RkSVGCompilerInstructions set =
            section("cm", keyOf(2025, 6, CALENDARIUM_FEATURE_HOLIDAYS | CALENDARIUM_FEATURE_VACATIONS));
        // June 2025 begins on a Sunday: Whit Monday 9 June is in row 2, column 0.
        QCOMPARE(textOf(set, "cm_day20"), QString("9"));
        QCOMPARE(classOf(set, "cm_day20_style"), QString("cm_cal_sunday2"));
        QCOMPARE(textOf(set, "cm_holiday200"), QString("Pfingstmontag"));
        QCOMPARE(textOf(set, "cm_holiday210"), QString("Pfingstferien"));
        QCOMPARE(classOf(set, "cm_day21_style"), QString("cm_cal_weekday2"));
        // Corpus Christi, 19 June, Thursday of row 3 in Bavaria.
        QCOMPARE(classOf(set, "cm_day33_style"), QString("cm_cal_sunday3"));
        QCOMPARE(textOf(set, "cm_holiday330"), QString("Pfingstferien"));
        QCOMPARE(textOf(set, "cm_holiday331"), QString("Fronleichnam"));
        QCOMPARE(textOf(set, "cm_holidays"),
                 QString("8: Pfingstsonntag - 9: Pfingstmontag - 10: Pfingstferien - 11: Pfingstferien - "
                         "12: Pfingstferien - 13: Pfingstferien - 14: Pfingstferien - 15: Pfingstferien - "
                         "16: Pfingstferien - 17: Pfingstferien - 18: Pfingstferien - "
                         "19: Pfingstferien,Fronleichnam - 20: Pfingstferien"));
        // Without the features the calculator has nothing to say.
        QCOMPARE(textOf(section("cm", keyOf(2025, 6)), "cm_holidays"), QString());
        // December 2025 in Saxony, holidays only.
        const RkSVGCompilerInstructions december =
            section("lcm", keyOf(2025, 12, CALENDARIUM_FEATURE_HOLIDAYS, "Sachsen"));
        QCOMPARE(textOf(december, "lcm_holidays"),
                 QString("24: Heiligabend - 25: 1. Weihnachtstag - 26: 2. Weihnachtstag - 31: Silvester"));
        QCOMPARE(classOf(december, "lcm_day23_style"), QString("lcm_cal_weekday3"));
        QCOMPARE(classOf(december, "lcm_day24_style"), QString("lcm_cal_sunday3"));
        QCOMPARE(classOf(december, "lcm_day25_style"), QString("lcm_cal_sunday3"));
        QCOMPARE(textOf(december, "lcm_dayname25"), QString("Freitag"));
    }
};

RK_REGISTER_TEST(TestRkSVGCompilerInstructionsFactory)
#include "TestRkSVGCompilerInstructionsFactory.moc"
