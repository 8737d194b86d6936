#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkGPXTrackFile.h"
#include "RkTestRegistry.h"

namespace {
QFileInfo write(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return QFileInfo(file.fileName());
}

QStringList names(const RkGPXTrackFile& file)
{
    QStringList result;
    for (const RkGPXTrack& track : file.tracks())
        result << track.name();
    return result;
}

const QByteArray theHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\""
                             " xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">\n";
} // namespace

class TestRkGPXTrackFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A loop with times, as a device records it.
    void loopWithTimes()
    {
        QTemporaryDir folder;
        QByteArray gpx = theHeader + "<metadata><name>ignored</name></metadata>\n<wpt lat=\"1\" lon=\"1\"/>\n"
                                     "<trk><name>Runde am See</name><desc>Sonntag</desc><trkseg>\n";
        for (int i = 0; i <= 12; ++i) {
            const double angle = (i % 12) * M_PI / 6.0;
            gpx += QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>2024-06-02T10:%4:00Z</time></trkpt>\n")
                       .arg(47.6 + 0.01 * std::sin(angle), 0, 'f', 7)
                       .arg(9.4 + 0.01 * std::cos(angle), 0, 'f', 7)
                       .arg(400 + i)
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .toUtf8();
        }
        gpx += "</trkseg></trk>\n<extensions><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></extensions>\n</gpx>\n";
        const RkGPXTrackFile file(write(folder, QStringLiteral("see.gpx"), gpx));
        QVERIFY(file.isValid());
        QCOMPARE(names(file), QStringList{"Runde am See"});
        const RkGPXTrack loop = file.tracks().first();
        QCOMPARE(loop.description(), QStringLiteral("Sonntag"));
        QCOMPARE(loop.countPoints(), 13);
        QCOMPARE(loop.naturalShape(), GPX_SHAPE_POLYGON);
        QCOMPARE(loop.shape(), GPX_SHAPE_LINESTRING);
        const RkRange<QDateTime> frame = loop.timeFrame();
        QCOMPARE(frame.minimum(), QDateTime(QDate(2024, 6, 2), QTime(10, 0), Qt::UTC));
        QCOMPARE(frame.maximum(), QDateTime(QDate(2024, 6, 2), QTime(10, 12), Qt::UTC));
        QCOMPARE(loop.segments().first().trackPoints().at(3).elevation(), 403);
    }

    void namesFromTheFile()
    {
        QTemporaryDir folder;
        const RkGPXTrackFile file(write(folder, QStringLiteral("tour.2023.gpx"), theHeader +
            "<rte><rtept lat=\"1\" lon=\"1\"><extensions><gpxx:RoutePointExtension>"
            "<gpxx:rpt lat=\"50\" lon=\"8\"/><gpxx:rpt lat=\"50.5\" lon=\"8.5\"/></gpxx:RoutePointExtension>"
            "</extensions></rtept></rte>"
            "<trk><trkseg><trkpt lat=\"50\" lon=\"8\"/><trkpt lat=\"51\" lon=\"9\"/></trkseg></trk>"
            "<trk><trkseg/></trk>"
            "<trk><trkseg><trkpt lat=\"52\" lon=\"8\"/></trkseg></trk>"
            "<rte><rtept lat=\"3\" lon=\"3\"/></rte>"
            "</gpx>"));
        QCOMPARE(names(file), (QStringList{"tour 1", "tour 3", "tour 4"}));
        QCOMPARE(file.tracks().last().countPoints(), 2);
    }

    // A track across the date line keeps its sides.
    void acrossTheDateLine()
    {
        QTemporaryDir folder;
        const RkGPXTrackFile file(write(folder, QStringLiteral("pacific.gpx"), theHeader +
            "<trk><name>Pazifik</name><trkseg><trkpt lat=\"-17.5\" lon=\"178.5\"/><trkpt lat=\"-17.6\" lon=\"179.9\"/>"
            "<trkpt lat=\"-17.7\" lon=\"-179.2\"/></trkseg></trk></gpx>"));
        const RkGeoPositionList points = file.tracks().first().allPoints();
        QCOMPARE(points.longitudes().effectiveRange().minimum().decimalDegrees(), 178.5);
        QCOMPARE(points.longitudes().effectiveRange().maximum().decimalDegrees(), -179.2);
        QVERIFY(points.at(1).distance(points.at(2)) < 100.0);
    }

    void savedTrackReadsBack()
    {
        QTemporaryDir folder;
        const RkGPXTrack track(QStringLiteral("Polar"), QString(),
                               {RkGPXTrackSegment(QList<RkGPXTrackPoint>{
                                   RkGPXTrackPoint(RkGeoPosition(89.123456789, 10.0), 5, QDateTime(), QString()),
                                   RkGPXTrackPoint(RkGeoPosition(88.5, -170.0), 0, QDateTime(), QString())})},
                               GPX_SHAPE_POLYGON);
        const QFileInfo saved(folder.filePath(QStringLiteral("polar.gpx")));
        QVERIFY(track.saveAsGpxFile(saved));
        const RkGPXTrackFile file(saved);
        QCOMPARE(file.tracks().size(), 1);
        const RkGPXTrack back = file.tracks().first();
        QCOMPARE(back.name(), QStringLiteral("Polar"));
        QCOMPARE(back.shape(), GPX_SHAPE_POLYGON);
        QCOMPARE(back.firstPoint().latitude().decimalDegrees(), 89.1234567);
        QCOMPARE(back.lastPoint(), RkGeoPosition(88.5, -170.0));
    }

    void unreadableFiles()
    {
        QTemporaryDir folder;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("error parsing|unable to open")));
        QVERIFY(!RkGPXTrackFile(write(folder, QStringLiteral("broken.gpx"), "<gpx><trk>")).isValid());
        QVERIFY(!RkGPXTrackFile(write(folder, QStringLiteral("nested.gpx"),
                                      theHeader + "<x><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></x></gpx>"))
                     .isValid());
    }
};

RK_REGISTER_TEST(TestRkGPXTrackFile)
#include "TestRkGPXTrackFile.moc"
