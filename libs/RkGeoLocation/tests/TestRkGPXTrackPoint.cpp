#include <QDomDocument>
#include <QTest>
#include <QTimeZone>

#include "RkGPXTrackPoint.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(QStringLiteral("<gpx>%1</gpx>").arg(xml));
    return document.documentElement().firstChildElement();
}
} // namespace

class TestRkGPXTrackPoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compactText_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("elevation");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 49.25 << 8.5 << 0 << qint64(-1) << QStringLiteral("8.5,49.25");
        QTest::newRow("elevation") << 49.25 << 8.5 << 312 << qint64(-1) << QStringLiteral("8.5,49.25,312");
        QTest::newRow("time without elevation")
            << 49.25 << 8.5 << 0 << qint64(1700000000123) << QStringLiteral("8.5,49.25,0,1700000000123");
        QTest::newRow("whole numbers") << 49.0 << 0.0 << 0 << qint64(-1) << QStringLiteral("0.,49.");
        QTest::newRow("west and south") << -33.8651 << -73.935242 << -5 << qint64(-1)
                                        << QStringLiteral("-73.935242,-33.8651,-5");
    }
    void compactText()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, elevation);
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        const QDateTime stamp =
            milliseconds < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
        const RkGPXTrackPoint point(RkGeoPosition(latitude, longitude), elevation, stamp, QStringLiteral("not kept"));
        QCOMPARE(point.toKml(), text);
        const RkGPXTrackPoint back = RkGPXTrackPoint::decodeKml(text);
        QCOMPARE(back.position(), point.position());
        QCOMPARE(back.elevation(), elevation);
        QCOMPARE(back.timeStamp(), stamp);
        QVERIFY(back.description().isEmpty());
    }

    void decodeKml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("elevation");
        QTest::newRow("nine decimals keep seven") << QStringLiteral("8.123456789,50") << 8.1234567 << 50.0 << 0;
        QTest::newRow("whole numbers") << QStringLiteral("8,50,100") << 8.0 << 50.0 << 100;
        QTest::newRow("elevation with decimals") << QStringLiteral("8,50,12.7") << 8.0 << 50.0 << 0;
        QTest::newRow("elevation beyond int") << QStringLiteral("8,50,99999999999") << 8.0 << 50.0 << 0;
        QTest::newRow("one part") << QStringLiteral("8") << 8.0 << 0.0 << 0;
        QTest::newRow("no numbers") << QStringLiteral("a,b") << 0.0 << 0.0 << 0;
    }
    void decodeKml()
    {
        QFETCH(QString, text);
        QFETCH(double, longitude);
        QFETCH(double, latitude);
        QFETCH(int, elevation);
        const RkGPXTrackPoint point = RkGPXTrackPoint::decodeKml(text);
        QCOMPARE(point.position().longitude().decimalDegrees(), longitude);
        QCOMPARE(point.position().latitude().decimalDegrees(), latitude);
        QCOMPARE(point.elevation(), elevation);
        QVERIFY(!point.timeStamp().isValid());
    }

    void unreadableTimeIsTheEpoch()
    {
        const RkGPXTrackPoint point = RkGPXTrackPoint::decodeKml(QStringLiteral("8,50,0,soon"));
        QCOMPARE(point.timeStamp(), QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc()));
    }

    void gpxElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("elevation");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("description");
        const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        QTest::newRow("full") << QStringLiteral("<trkpt lat=\"50.5\" lon=\"8.25\"><ele>312.9</ele>"
                                                "<time>2024-05-01T12:00:00Z</time><desc>Hütte</desc></trkpt>")
                              << 50.5 << 8.25 << 312 << noon << QStringLiteral("Hütte");
        QTest::newRow("no position") << QStringLiteral("<trkpt/>") << 1.0 << 1.0 << 0 << QDateTime() << QString();
        QTest::newRow("decimal comma, negative elevation")
            << QStringLiteral("<trkpt lat=\" 50,5 \" lon=\"-8,25\"><ele>-3.7</ele><time>gestern</time></trkpt>")
            << 50.5 << -8.25 << -3 << QDateTime() << QString();
        QTest::newRow("route point") << QStringLiteral("<gpxx:rpt lat=\"10\" lon=\"20\"/>") << 10.0 << 20.0 << 0
                                     << QDateTime() << QString();
    }
    void gpxElement()
    {
        QFETCH(QString, xml);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, elevation);
        QFETCH(QDateTime, time);
        QFETCH(QString, description);
        QDomDocument document;
        const RkGPXTrackPoint point(parse(document, xml));
        QCOMPARE(point.position(), RkGeoPosition(latitude, longitude));
        QCOMPARE(point.elevation(), elevation);
        QCOMPARE(point.timeStamp(), time);
        QCOMPARE(point.description(), description);
    }

    void writesGpxElement()
    {
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("trkseg"));
        document.appendChild(parent);
        RkGPXTrackPoint(RkGeoPosition(53.0792962123, 8.806422), 0, QDateTime(), QString()).toXml(parent);
        const QDomElement bare = parent.firstChildElement(QStringLiteral("trkpt"));
        QCOMPARE(bare.attribute(QStringLiteral("lat")), QStringLiteral("53.07929621"));
        QCOMPARE(bare.attribute(QStringLiteral("lon")), QStringLiteral("8.806422"));
        QVERIFY(!bare.hasChildNodes());

        const QDateTime stamp(QDate(2024, 5, 1), QTime(12, 0, 5), Qt::UTC);
        const RkGPXTrackPoint full(RkGeoPosition(-41.28646, 174.772996908), 12, stamp, QStringLiteral("Kai"));
        full.toXml(parent);
        const QDomElement written = bare.nextSiblingElement(QStringLiteral("trkpt"));
        QCOMPARE(written.firstChildElement(QStringLiteral("ele")).text(), QStringLiteral("12"));
        QCOMPARE(written.firstChildElement(QStringLiteral("time")).text(), QStringLiteral("2024-05-01T12:00:05Z"));
        QCOMPARE(RkGPXTrackPoint(written), full);
    }

    void elementOperations()
    {
        const QDateTime stamp(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        const RkGPXTrackPoint point(RkGeoPosition(50.0, 8.0), 0, stamp, QString());
        QVERIFY(point.isSinglePoint());
        QCOMPARE(point.allPoints(), RkGeoPositionList({RkGeoPosition(50.0, 8.0)}));
        QCOMPARE(point.chunkedPoints().size(), 1);
        QCOMPARE(point.firstPoint(), point.lastPoint());
        QCOMPARE(point.allTimeStamps(), QList<QDateTime>{stamp});
        QCOMPARE(RkGPXTrackPoint().allTimeStamps().size(), 1);
        QVERIFY(RkGPXTrackPoint(RkGeoPosition::null(), 5, stamp, QString()).isNull());
        QVERIFY(!RkGPXTrackPoint().isNull());
    }
};

RK_REGISTER_TEST(TestRkGPXTrackPoint)
#include "TestRkGPXTrackPoint.moc"
