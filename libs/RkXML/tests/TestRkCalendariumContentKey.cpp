#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendariumContentKey.h"
#include "RkTestRegistry.h"

class TestRkCalendariumContentKey : public QObject
{
    Q_OBJECT

    static RkCalendariumContentKey keyOf(const QDate& date, const QString& project)
    {
        return RkCalendariumContentKey(RkCalendariumContentConfig(date, RkCalendariumHolidayConfig()),
                                       RkProjectIdentifier(project, false));
    }

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void validityIgnoresTheProject()
    {
        QVERIFY(!keyOf(QDate(), "a").isValid());
        QVERIFY(keyOf(QDate(2025, 1, 1), QString()).isValid());
    }

    void projectsTellKeysApart()
    {
        const RkCalendariumContentKey a = keyOf(QDate(2025, 6, 1), "project-a");
        const RkCalendariumContentKey b = keyOf(QDate(2025, 6, 1), "project-b");
        QVERIFY(a != b);
        QVERIFY(a.hashKey() != b.hashKey());
        QCOMPARE(a.describe(), b.describe());
        QVERIFY(a == keyOf(QDate(2025, 6, 1), "project-a"));
        QCOMPARE(a.hashKey(), keyOf(QDate(2025, 6, 1), "project-a").hashKey());
    }

    void movesKeepTheProject()
    {
        const RkCalendariumContentKey a = keyOf(QDate(2025, 1, 31), "p");
        QCOMPARE(a.addMonths(1).date(), QDate(2025, 2, 28));
        QCOMPARE(a.addMonths(1).project().projectID(), QString("p"));
        QCOMPARE(a.addDays(1).date(), QDate(2025, 2, 1));
        QVERIFY(a.addMonths(2).moveToDayInMonth(31).isValid());
        QVERIFY(!a.addMonths(3).moveToDayInMonth(31).isValid());
        QCOMPARE(a.moveToDay(QDate(2024, 2, 29)).date(), QDate(2024, 2, 29));
        QCOMPARE(a.config().holidayConfig(), RkCalendariumHolidayConfig());
    }
};

RK_REGISTER_TEST(TestRkCalendariumContentKey)
#include "TestRkCalendariumContentKey.moc"
