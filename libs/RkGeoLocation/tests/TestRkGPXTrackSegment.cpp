#include <QDomDocument>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include "RkGPXTrackSegment.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

RkGPXTrackSegment straightLine(int count)
{
    QList<RkGPXTrackPoint> points;
    for (int i = 0; i < count; ++i)
        points.append(RkGPXTrackPoint(RkGeoPosition(50.0, 8.0 + i * 0.001), i, QDateTime(), QString()));
    return RkGPXTrackSegment(points);
}
} // namespace

class TestRkGPXTrackSegment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void projectFormRoundTrip()
    {
        const QDateTime stamp(QDate(2024, 7, 14), QTime(9, 30), QTimeZone::utc());
        const RkGPXTrackSegment segment(QList<RkGPXTrackPoint>{
            RkGPXTrackPoint(RkGeoPosition(50.1, 8.1), 120, stamp, QString()),
            RkGPXTrackPoint(RkGeoPosition::null(), 0, QDateTime(), QString()),
            RkGPXTrackPoint(RkGeoPosition(50.2, -8.2), 0, stamp.addSecs(60), QString()),
        });
        QDomDocument document;
        QDomElement track = document.createElement(QStringLiteral("trk"));
        document.appendChild(track);
        segment.toXml(track);
        const QDomElement written = track.firstChildElement(QStringLiteral("trkseg"));
        QCOMPARE(written.firstChildElement().tagName(), QStringLiteral("compressedPoints"));
        QCOMPARE(written.text().count(QLatin1Char('\n')), 2);

        // The point at (0, 0) does not come back.
        const RkGPXTrackSegment read(written);
        QCOMPARE(read.count(), 2);
        QCOMPARE(read.trackPoints().at(0), segment.trackPoints().at(0));
        QCOMPARE(read.trackPoints().at(1), segment.trackPoints().at(2));
    }

    void emptySegmentIsWrittenToo()
    {
        QDomDocument document;
        QDomElement track = document.createElement(QStringLiteral("trk"));
        RkGPXTrackSegment().toXml(track);
        QVERIFY(!track.firstChildElement(QStringLiteral("trkseg")).firstChildElement(QStringLiteral("compressedPoints")).isNull());
        QVERIFY(!RkGPXTrackSegment(track.firstChildElement()).isValid());
    }

    void decodeTrackPointsIgnoresWhiteSpace()
    {
        const QList<RkGPXTrackPoint> points =
            RkGPXTrackSegment::decodeTrackPoints(QStringLiteral("\n  8,50   9,51,10\t0,0,5\r\n10,52,0,1000 \n"));
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.at(1).elevation(), 10);
        QCOMPARE(points.at(2).timeStamp(), QDateTime::fromMSecsSinceEpoch(1000, QTimeZone::utc()));
        // KML altitudes with decimals give elevation 0.
        QCOMPARE(RkGPXTrackSegment::decodeKml(QStringLiteral("8,50,312.5")).trackPoints().at(0).elevation(), 0);
    }

    void gpxSegmentMixesForms()
    {
        QDomDocument document;
        const RkGPXTrackSegment segment(parse(document, QStringLiteral(
            "<trkseg><trkpt lat=\"50\" lon=\"8\"/><compressedPoints>9,51 10,52</compressedPoints>"
            "<name>ignored</name><trkpt lat=\"53\" lon=\"11\"/></trkseg>")));
        QCOMPARE(segment.count(), 4);
        QCOMPARE(segment.firstPoint(), RkGeoPosition(50.0, 8.0));
        QCOMPARE(segment.allPoints().at(2), RkGeoPosition(52.0, 10.0));
        QCOMPARE(segment.lastPoint(), RkGeoPosition(53.0, 11.0));
    }

    void garminRoutePoints()
    {
        QDomDocument document;
        const RkGPXTrackSegment route(parse(document, QStringLiteral(
            "<rtept lat=\"1\" lon=\"2\"><extensions>"
            "<gpxx:RoutePointExtension><gpxx:rpt lat=\"50\" lon=\"8\"/><other/><gpxx:rpt lat=\"51\" lon=\"9\"/>"
            "</gpxx:RoutePointExtension>"
            "<gpxx:RoutePointExtension><gpxx:rpt lat=\"60\" lon=\"9\"/></gpxx:RoutePointExtension>"
            "</extensions></rtept>")));
        // The route point's own position is not part of it, nor the second extension.
        QCOMPARE(route.allPoints(), RkGeoPositionList({RkGeoPosition(50.0, 8.0), RkGeoPosition(51.0, 9.0)}));

        QDomDocument bare;
        QVERIFY(!RkGPXTrackSegment(parse(bare, QStringLiteral("<rtept lat=\"1\" lon=\"2\"/>"))).isValid());
    }

    void elementOperations()
    {
        const RkGPXTrackSegment empty;
        QVERIFY(!empty.isSinglePoint());
        QVERIFY(!empty.firstPoint().isValid());
        QVERIFY(!empty.lastPoint().isValid());
        QVERIFY(empty.timeFrame().isNull());
        QVERIFY(!empty.boundingBox().isValid());
        QVERIFY(straightLine(1).isSinglePoint());
        QCOMPARE(straightLine(3).allTimeStamps().size(), 3);
        const RkGeoPositionRect box = straightLine(11).boundingBox();
        QCOMPARE(box.west().decimalDegrees(), 8.0);
        QCOMPARE(box.east().decimalDegrees(), 8.01);
    }

    void chunksInTheMainThread_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("many") << 10007;
    }
    void chunksInTheMainThread()
    {
        QFETCH(int, count);
        const RkGPXTrackSegment segment = straightLine(count);
        const QList<RkGeoPositionList> blocks = segment.chunkedPoints();
        RkGeoPositionList joined;
        for (const RkGeoPositionList& block : blocks) {
            QVERIFY(!block.isEmpty());
            joined.append(block);
        }
        QCOMPARE(joined, segment.allPoints());
        if (count > 0 && count <= 3)
            QCOMPARE(blocks.size(), count);  // fewer points than pieces: one block each
        if (count == 0)
            QVERIFY(blocks.isEmpty());
    }

    void oneChunkInOtherThreads()
    {
        const RkGPXTrackSegment segment = straightLine(500);
        QList<RkGeoPositionList> blocks;
        QList<RkGeoPositionList> emptyBlocks;
        QThread* worker = QThread::create([&] {
            blocks = segment.chunkedPoints();
            emptyBlocks = RkGPXTrackSegment().chunkedPoints();
        });
        worker->start();
        QVERIFY(worker->wait());
        delete worker;
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first(), segment.allPoints());
        QCOMPARE(emptyBlocks.size(), 1);
        QVERIFY(emptyBlocks.first().isEmpty());
    }

    void collectBlockStaysInside()
    {
        const RkGPXTrackSegment segment = straightLine(5);
        QCOMPARE(segment.collectBlock(RkIntRange(1, 2)).size(), 2);
        QVERIFY(segment.collectBlock(RkIntRange(3, 2)).isEmpty());
        QVERIFY(segment.collectBlock(RkIntRange(4, 9)).isEmpty());
    }
};

RK_REGISTER_TEST(TestRkGPXTrackSegment)
#include "TestRkGPXTrackSegment.moc"
