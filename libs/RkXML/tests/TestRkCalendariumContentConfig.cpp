#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendariumContentConfig.h"
#include "RkTestRegistry.h"

class TestRkCalendariumContentConfig : public QObject
{
    Q_OBJECT

    static RkCalendariumContentConfig at(int y, int m, int d)
    {
        return RkCalendariumContentConfig(QDate(y, m, d), RkCalendariumHolidayConfig());
    }

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void defaultIsInvalid()
    {
        QVERIFY(!RkCalendariumContentConfig().isValid());
        QVERIFY(!RkCalendariumContentConfig().moveToDayInMonth(1).isValid());
    }

    void dateParts()
    {
        const RkCalendariumContentConfig config = at(2025, 10, 3);
        QCOMPARE(config.day(), 3);
        QCOMPARE(config.month(), 10);
        QCOMPARE(config.year(), 2025);
        QCOMPARE(config.dayOfWeek(), 5);
        QCOMPARE(config.dayInMonthCount(), 31);
        QCOMPARE(config.weekNumber(), 40);
        QCOMPARE(config.describe(), QString("Fri Oct 3 2025"));
        QCOMPARE(config.dayInThisMonth(31), QDate(2025, 10, 31));
    }

    void moves()
    {
        QVERIFY(!at(2025, 4, 10).moveToDayInMonth(31).isValid());
        QVERIFY(!at(2025, 4, 10).moveToDayInMonth(0).isValid());
        QCOMPARE(at(2025, 4, 10).moveToDayInMonth(30).date(), QDate(2025, 4, 30));
        QCOMPARE(at(2025, 1, 31).addMonths(1).date(), QDate(2025, 2, 28));
        QCOMPARE(at(2024, 3, 31).addMonths(-1).date(), QDate(2024, 2, 29));
        QCOMPARE(at(2024, 12, 31).addDays(1).date(), QDate(2025, 1, 1));
        QCOMPARE(at(2024, 12, 31).moveToDay(QDate(2020, 5, 5)).date(), QDate(2020, 5, 5));
        const RkCalendariumContentConfig range = at(2024, 2, 17);
        QCOMPARE(range.dayRange().minimum(), QDate(2024, 2, 1));
        QCOMPARE(range.dayRange().maximum(), QDate(2024, 2, 29));
    }

    void movesKeepTheHolidayConfiguration()
    {
        RkCalendariumContentConfig config = at(2025, 6, 1);
        config.setFeature(CALENDARIUM_FEATURE_HOLIDAYS, true);
        config.setCalendarWeekTextOption(CALENDAR_WEEK_TEXT_KW_FORE);
        const RkCalendariumContentConfig moved = config.addMonths(3);
        QVERIFY(moved.hasFeatures(CALENDARIUM_FEATURE_HOLIDAYS));
        QCOMPARE(moved.calendarWeekTextOption().value(), CALENDAR_WEEK_TEXT_KW_FORE);
        QCOMPARE(moved.province(), config.province());
        QVERIFY(!at(2025, 6, 1).hasFeatures(CALENDARIUM_FEATURE_HOLIDAYS));
    }

    void equalityAndHash()
    {
        RkCalendariumContentConfig a = at(2025, 6, 1);
        RkCalendariumContentConfig b = at(2025, 6, 1);
        QVERIFY(a == b);
        QCOMPARE(a.hashKey(), b.hashKey());
        b.setFeatures(CALENDARIUM_FEATURE_MOONPHASES);
        QVERIFY(a != b);
        QVERIFY(a != at(2025, 6, 2));
        b.removeFeatures(CALENDARIUM_FEATURE_MOONPHASES);
        QVERIFY(a == b);
        QCOMPARE(a.hashKey(), b.hashKey());
    }
};

RK_REGISTER_TEST(TestRkCalendariumContentConfig)
#include "TestRkCalendariumContentConfig.moc"
