#include <QTest>
#include <QTimeZone>

#include "RkGPXTrackSegment.h"
#include "RkTestRegistry.h"

namespace {
RkGPXTrackSegment timed(const QList<QDateTime>& stamps)
{
    QList<RkGPXTrackPoint> points;
    for (int i = 0; i < stamps.size(); ++i)
        points.append(RkGPXTrackPoint(RkGeoPosition(50.0 + i, 8.0), 0, stamps.at(i), QString()));
    return RkGPXTrackSegment(points);
}
} // namespace

class TestRkGPXTrackElement : public QObject
{
    Q_OBJECT
    const QDateTime t1{QDate(2024, 1, 1), QTime(8, 0), QTimeZone::utc()};
    const QDateTime t2{QDate(2024, 1, 1), QTime(9, 0), QTimeZone::utc()};
    const QDateTime t3{QDate(2024, 1, 2), QTime(7, 0), QTimeZone::utc()};

private Q_SLOTS:
    void timeFrames_data()
    {
        QTest::addColumn<QList<QDateTime>>("stamps");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("last");
        QTest::newRow("in order") << QList<QDateTime>{t1, t2, t3} << t1 << t3;
        QTest::newRow("shuffled") << QList<QDateTime>{t2, t3, t1} << t1 << t3;
        QTest::newRow("untimed first") << QList<QDateTime>{QDateTime(), t1, t2} << t1 << t2;
        QTest::newRow("untimed between") << QList<QDateTime>{t1, QDateTime(), t2} << QDateTime() << t2;
        QTest::newRow("none") << QList<QDateTime>{} << QDateTime() << QDateTime();
    }
    void timeFrames()
    {
        QFETCH(QList<QDateTime>, stamps);
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, last);
        const RkRange<QDateTime> frame = timed(stamps).timeFrame();
        QCOMPARE(frame.minimum(), first);
        QCOMPARE(frame.maximum(), last);
    }

    void dateTimeRanges()
    {
        const RkRange<QDateTime> backwards(t3, t1);
        QVERIFY(!backwards.isValid());
        QVERIFY(!backwards.contains(t2));
        QVERIFY(RkRange<QDateTime>().isValid());
        const RkRange<QDateTime> day(t1, t3);
        QVERIFY(day.contains(t2));
        QVERIFY(day.contains(RkRange<QDateTime>(t1, t2)));
        QVERIFY(day.intersects(RkRange<QDateTime>(t2, t3.addDays(3))));
        QVERIFY(!RkRange<QDateTime>(t1, t2).intersects(RkRange<QDateTime>(t3, t3.addDays(1))));
        QVERIFY(RkRange<QDateTime>(t1, t2) < RkRange<QDateTime>(t1, t3));
        QVERIFY(day < backwards);
        QCOMPARE(RkRange<QDateTime>(t1, t2).center(), t1.addSecs(1800));
    }

    void safeDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("ten decimals") << QStringLiteral("8.1234567891") << 8.1234567;
        QTest::newRow("seven decimals") << QStringLiteral("-8.1234567") << -8.1234567;
        QTest::newRow("whole") << QStringLiteral("180") << 180.0;
        QTest::newRow("no number") << QStringLiteral("east") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void safeDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(RkGPXTrackElement::safeDouble(text), value);
    }
};

RK_REGISTER_TEST(TestRkGPXTrackElement)
#include "TestRkGPXTrackElement.moc"
