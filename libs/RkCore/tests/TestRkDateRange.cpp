#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include "RkDateRange.h"
#include "RkTestRegistry.h"

namespace {
const QString dash = QStringLiteral(" \u2013 ");
const QDate today(2024, 6, 15);

QString monthName(int month)
{
    return QLocale::system().toString(QDate(2024, month, 1), QStringLiteral("MMM"));
}

class EchoTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("%1/%2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestRkDateRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validityAndEquality()
    {
        QVERIFY(RkDateRange().isNull());
        QVERIFY(!RkDateRange().isValid()); // unlike the plain range of two null dates
        QVERIFY(!RkDateRange(QDate(2024, 1, 1), QDate()).isValid());
        QVERIFY(!RkDateRange(QDate(2024, 1, 2), QDate(2024, 1, 1)).isValid());
        QVERIFY(RkDateRange(QDate(2024, 1, 1), QDate(2024, 1, 1)).isValid());
        const RkRange<QDate> plain(QDate(2024, 1, 1), QDate(2024, 2, 1));
        QVERIFY(RkDateRange(plain) == plain);
        QVERIFY(RkDateRange(plain) == RkDateRange(QDate(2024, 1, 1), QDate(2024, 2, 1)));
        QVERIFY(RkDateRange(plain) != RkDateRange(QDate(2024, 1, 1), QDate(2024, 2, 2)));
        const QDateTime a(QDate(2024, 3, 1), QTime(23, 59)), b(QDate(2024, 3, 4), QTime(0, 1));
        QCOMPARE(RkDateRange(RkRange<QDateTime>(a, b)), RkDateRange(QDate(2024, 3, 1), QDate(2024, 3, 4)));
    }

    void validityGovernsOrderingAndGrowth()
    {
        // A range with a null maximum is invalid, so it sorts last and adds nothing.
        const RkDateRange open(QDate(2024, 1, 1), QDate());
        const RkDateRange june = RkDateRange::month(2024, 6);
        QVERIFY(june < open);
        QVERIFY(!(open < june));
        RkDateRange grown = june;
        grown.expandTo(open);
        QCOMPARE(grown, june);
    }

    void spans()
    {
        QCOMPARE(RkDateRange::year(2024), RkDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31)));
        QCOMPARE(RkDateRange::month(2024, 2), RkDateRange(QDate(2024, 2, 1), QDate(2024, 2, 29)));
        QCOMPARE(RkDateRange::month(QDate(2023, 2, 17)), RkDateRange(QDate(2023, 2, 1), QDate(2023, 2, 28)));
        QCOMPARE(RkDateRange::currentDate(), RkDateRange(QDate::currentDate(), QDate::currentDate()));
        QCOMPARE(RkDateRange::oneYearStartingAt(QDate(2025, 8, 1)),
                 RkDateRange(QDate(2025, 8, 1), QDate(2026, 7, 31)));
        QCOMPARE(RkDateRange::oneMonthStartingAt(QDate(2024, 5, 10)),
                 RkDateRange(QDate(2024, 5, 10), QDate(2024, 6, 9)));
        QCOMPARE(RkDateRange::oneMonthStartingAt(QDate(2025, 1, 31)).maximum(), QDate(2025, 2, 27));
        QCOMPARE(RkDateRange::month(2024, 6).lastIndexEvenIfUnvalid(), QDate(2024, 7, 1));
        QCOMPARE(RkDateRange(QDate(2024, 6, 5), QDate(2024, 6, 1)).lastIndexEvenIfUnvalid(), QDate(2024, 6, 5));
    }

    void calendarSpans()
    {
        QCOMPARE(RkDateRange::calendarStartMonths(), QList<int>({0, 1, 1, 8, 8, 8, 8, 8, 8, 13, 13, 13, 13}));
        const QDate now = QDate::currentDate();
        QDate expectedStart;
        if (now.month() <= 2)
            expectedStart = QDate(now.year(), 1, 1);
        else if (now.month() <= 8)
            expectedStart = QDate(now.year(), 8, 1);
        else
            expectedStart = QDate(now.year() + 1, 1, 1);
        const RkDateRange span = RkDateRange::createDefaultCalendarDateRange();
        QCOMPARE(span.minimum(), expectedStart);
        QCOMPARE(span.maximum(), expectedStart.addYears(1).addDays(-1));
        QCOMPARE(RkDateRange::createDefaultCalendarStart(), expectedStart);
    }

    void adjustedCalendar()
    {
        const QDate now = QDate::currentDate();
        const QDate future = now.addDays(40);
        QCOMPARE(RkDateRange::createDateRangeForAdjustedCalendar(future), RkDateRange::oneYearStartingAt(future));
        QCOMPARE(RkDateRange::createDateRangeForAdjustedCalendar(now).minimum(), now);

        const QDate pastFirst(now.year() - 3, now.month(), 1);
        const QDate thisYears(now.year(), now.month(), 1);
        const QDate expected = thisYears < now ? thisYears.addYears(1) : thisYears;
        QCOMPARE(RkDateRange::createDateRangeForAdjustedCalendar(pastFirst), RkDateRange::oneYearStartingAt(expected));

        const RkDateRange leap = RkDateRange::createDateRangeForAdjustedCalendar(QDate(2020, 2, 29));
        QVERIFY(leap.minimum() >= now);
        QVERIFY(leap.minimum().addYears(-1) < now);
        QCOMPARE(leap.minimum().month(), 2);
        QCOMPARE(leap.minimum().day(), 28);

        // An invalid start returns at once instead of adding years for ever.
        QVERIFY(!RkDateRange::createDateRangeForAdjustedCalendar(QDate()).isValid());
    }

    void json()
    {
        const RkDateRange range(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QJsonObject object{{"startDate", 1.0}, {"other", "kept"}};
        range.toJson(&object);
        QCOMPARE(object.value("startDate").toDouble(), 1709251200000.0); // 2024-03-01 00:00 UTC
        QCOMPARE(object.value("other").toString(), QString("kept"));
        QCOMPARE(RkDateRange::fromJson(object), range);

        QCOMPARE(RkDateRange::decodeDate(QJsonObject{{"d", 0}}, "d"), QDate(1970, 1, 1));
        QCOMPARE(RkDateRange::decodeDate(QJsonObject{{"d", 86399999.9}}, "d"), QDate(1970, 1, 1));
        QCOMPARE(RkDateRange::decodeDate(QJsonObject{{"d", -1}}, "d"), QDate(1969, 12, 31));
        QCOMPARE(RkDateRange::decodeDate(QJsonObject{{"d", "text"}}, "d"), QDate(1970, 1, 1));
        QCOMPARE(RkDateRange::decodeDate(QJsonObject{{"d", 1}}, "e"), QDate());

        const RkDateRange open = RkDateRange::fromJson(QJsonObject{{"startDate", 1709251200000.0}});
        QCOMPARE(open.minimum(), QDate(2024, 3, 1));
        QVERIFY(open.maximum().isNull());
        QVERIFY(!open.isValid());
    }

    void daysAndMiddle()
    {
        const RkDateRange june(QDate(2024, 6, 10), QDate(2024, 6, 20));
        QCOMPARE(RkDateRange(QDate(2024, 6, 1), QDate(2024, 6, 1)).duration(), qint64(0));
        QCOMPARE(june.duration(), qint64(10));
        QCOMPARE(RkDateRange(june.inverted()).duration(), qint64(-10));
        QCOMPARE(RkDateRange(QDate(2024, 6, 1), QDate(2024, 6, 4)).middle(), QDate(2024, 6, 2));
        QCOMPARE(june.expandedByDays(3), RkDateRange(QDate(2024, 6, 8), QDate(2024, 6, 22)));
        QCOMPARE(june.expandedByDays(2), RkDateRange(QDate(2024, 6, 9), QDate(2024, 6, 21)));
        QCOMPARE(june.expandedByDays(1), RkDateRange(QDate(2024, 6, 9), QDate(2024, 6, 21)));
        QCOMPARE(june.expandedByDays(0), june);
        QCOMPARE(june.expandedByDays(-3), RkDateRange(QDate(2024, 6, 12), QDate(2024, 6, 18)));
    }

    void description_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shorter");
        QTest::newRow("today") << today << today << "Heute" << "Heute";
        QTest::newRow("yesterday") << today.addDays(-1) << today.addDays(-1) << "Gestern" << "Gestern";
        QTest::newRow("same month") << QDate(2024, 6, 3) << QDate(2024, 6, 10) << "3." + dash + "10. " + monthName(6)
                                    << "2024";
        QTest::newRow("two months") << QDate(2024, 5, 28) << QDate(2024, 6, 2)
                                    << "28. " + monthName(5) + dash + "2. " + monthName(6) << "2024";
        QTest::newRow("two years") << QDate(2023, 12, 28) << QDate(2024, 1, 2)
                                   << "28. " + monthName(12) + " 2023" + dash + "2. " + monthName(1) + " 2024"
                                   << "2023" + dash + "2024";
        QTest::newRow("other year") << QDate(2023, 3, 5) << QDate(2023, 3, 5) << "5. " + monthName(3) + " 2023"
                                    << "2023";
        QTest::newRow("last year, one month") << QDate(2023, 3, 5) << QDate(2023, 3, 9)
                                              << "5." + dash + "9. " + monthName(3) + " 2023" << "2023";
        QTest::newRow("single day this year") << QDate(2024, 2, 1) << QDate(2024, 2, 1) << "1. " + monthName(2)
                                              << "2024";
        QTest::newRow("open end") << QDate(2024, 2, 1) << QDate() << "1. " + monthName(2) << "2024";
        QTest::newRow("open start is today") << QDate() << today << "Heute" << "Heute";
        QTest::newRow("null") << QDate() << QDate() << "" << "";
    }
    void description()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, description);
        QFETCH(QString, shorter);
        const RkDateRange range(first, last);
        QCOMPARE(range.dateDescription(today), description);
        QCOMPARE(range.dateDescriptionShorter(today), shorter);
    }

    void relativeDaysAreTranslated()
    {
        EchoTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString todayText = RkDateRange(today, today).dateDescription(today);
        const QString yesterdayText = RkDateRange(today.addDays(-1), today.addDays(-1)).dateDescriptionShorter(today);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(todayText, QString("RkDateRange/Heute"));
        QCOMPARE(yesterdayText, QString("RkDateRange/Gestern"));
    }
};

RK_REGISTER_TEST(TestRkDateRange)
#include "TestRkDateRange.moc"
