#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkGPXTrack.h"
#include "RkGPXTrackFileRegistry.h"
#include "RkTestRegistry.h"

namespace {
RkGPXTrackSegment segment(const QList<QPointF>& latLon)
{
    QList<RkGPXTrackPoint> points;
    for (const QPointF& p : latLon)
        points.append(RkGPXTrackPoint(RkGeoPosition(p.x(), p.y()), 0, QDateTime(), QString()));
    return RkGPXTrackSegment(points);
}

QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList gpsFiles(const QDir& dir)
{
    return dir.entryList({QStringLiteral("*.gps")}, QDir::Files);
}
} // namespace

class TestRkGPXTrack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultTrack()
    {
        const RkGPXTrack track;
        QVERIFY(!track.isValid());
        QCOMPARE(track.naturalShape(), GPX_SHAPE_UNKNOWN);
        QCOMPARE(track.shape(), GPX_SHAPE_LINESTRING);
        QCOMPARE(track.countPoints(), 0);
        QVERIFY(!track.firstPoint().isValid());
        QVERIFY(!track.isSinglePoint());
    }

    void fromPoint()
    {
        const RkGPXTrack invalid(RkGPXTrackPoint(RkGeoPosition(), 0, QDateTime(), QStringLiteral("Gipfel")));
        QVERIFY(!invalid.isValid());
        QCOMPARE(invalid.shape(), GPX_SHAPE_POINT);
        QCOMPARE(invalid.name(), QStringLiteral("Gipfel"));
        const RkGPXTrack summit(RkGPXTrackPoint(RkGeoPosition(47.42, 10.98), 2962, QDateTime(), QString()));
        QVERIFY(summit.isSinglePoint());
        QCOMPARE(summit.naturalShape(), GPX_SHAPE_POINT);
    }

    void shapeRecognition_data()
    {
        QTest::addColumn<QList<RkGPXTrackSegment>>("segments");
        QTest::addColumn<int>("shape");
        QTest::newRow("none") << QList<RkGPXTrackSegment>{} << int(GPX_SHAPE_UNKNOWN);
        QTest::newRow("one point") << QList<RkGPXTrackSegment>{segment({{50, 8}})} << int(GPX_SHAPE_POINT);
        QTest::newRow("two equal points") << QList<RkGPXTrackSegment>{segment({{50, 8}, {50, 8}})}
                                          << int(GPX_SHAPE_POLYGON);
        QTest::newRow("closed over two segments")
            << QList<RkGPXTrackSegment>{segment({{50, 8}, {51, 9}}), segment({{52, 9}, {50, 8}})}
            << int(GPX_SHAPE_POLYGON);
        QTest::newRow("open") << QList<RkGPXTrackSegment>{segment({{50, 8}, {51, 9}})} << int(GPX_SHAPE_LINESTRING);
    }
    void shapeRecognition()
    {
        QFETCH(QList<RkGPXTrackSegment>, segments);
        QFETCH(int, shape);
        QCOMPARE(int(RkGPXTrack::autoDetectShape(segments).value()), shape);
        QCOMPARE(int(RkGPXTrack(QString(), QString(), segments, GPX_SHAPE_AUTO).shape().value()), shape);
    }

    void readsProjectForm()
    {
        QDomDocument document;
        const RkGPXTrack track(parse(document, QStringLiteral(
            "<trk><shape>auto</shape><name>Runde</name><desc>am See</desc>"
            "<trkseg><compressedPoints>8,50 9,51</compressedPoints></trkseg><trkseg/>"
            "<trkseg><trkpt lat=\"50\" lon=\"8\"/></trkseg><other/></trk>")), QDir());
        QCOMPARE(track.name(), QStringLiteral("Runde"));
        QCOMPARE(track.description(), QStringLiteral("am See"));
        QCOMPARE(track.segments().size(), 2);  // the empty one is not added
        QCOMPARE(track.shape(), GPX_SHAPE_POLYGON);  // auto resolved after all children
        QCOMPARE(track.countPoints(), 3);
    }

    void closedGpxTrackKeepsLineString()
    {
        QDomDocument document;
        const RkGPXTrack track(parse(document, QStringLiteral(
            "<trk><trkseg><compressedPoints>8,50 9,51 8,50</compressedPoints></trkseg></trk>")), QDir());
        QCOMPARE(track.shape(), GPX_SHAPE_LINESTRING);
        QCOMPARE(track.naturalShape(), GPX_SHAPE_POLYGON);
    }

    void inlineRoundTripKeepsEverything()
    {
        RkGPXTrack track(QStringLiteral("Insel"), QStringLiteral("mit Bucht"),
                         {segment({{50, 8}, {50, 9}, {51, 9}, {50, 8}})}, GPX_SHAPE_POLYGON);
        track.addEnclave(RkGPXTrack(QStringLiteral("See"), QString(), {segment({{50.2, 8.5}, {50.3, 8.6}, {50.2, 8.5}})},
                                    GPX_SHAPE_POLYGON));
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        track.toXml(root, QDir());
        const QDomElement trk = root.firstChildElement(QStringLiteral("trk"));
        QCOMPARE(trk.firstChildElement().tagName(), QStringLiteral("name"));
        QCOMPARE(trk.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("shape"));
        // The description is written now, so it survives the project file.
        const RkGPXTrack back(trk, QDir());
        QCOMPARE(back, track);
        QCOMPARE(back.description(), QStringLiteral("mit Bucht"));
        QVERIFY(track.isEnclave(track.enclaves().first()));
        QVERIFY(!track.enclaves().first().isEnclave(track));
    }

    void enclaveNeedsPolygons()
    {
        const RkGPXTrack outer(QString(), QString(), {segment({{50, 8}, {50, 9}, {51, 9}, {50, 8}})},
                               GPX_SHAPE_LINESTRING);
        const RkGPXTrack inner(QString(), QString(), {segment({{50.2, 8.5}, {50.3, 8.6}, {50.2, 8.5}})},
                               GPX_SHAPE_POLYGON);
        QVERIFY(!outer.isEnclave(inner));
    }

    void ordering()
    {
        const RkGPXTrack shortTrack(QString(), QString(), {segment({{50, 8}})}, GPX_SHAPE_POINT);
        const RkGPXTrack south(QString(), QString(), {segment({{40, 8}, {41, 8}})}, GPX_SHAPE_LINESTRING);
        const RkGPXTrack north(QString(), QString(), {segment({{60, 8}, {41, 8}})}, GPX_SHAPE_LINESTRING);
        QVERIFY(shortTrack < south);
        QVERIFY(south < north);
        QVERIFY(north > south);
        QVERIFY(!(RkGPXTrack() < RkGPXTrack()) && !(RkGPXTrack() > RkGPXTrack()));
    }

    void kmlCoordinates()
    {
        const RkGPXTrack track = RkGPXTrack::decodeKml(QStringLiteral("Weg"), QString(),
                                                       QStringLiteral("\n 8,50,0 9,51,0 \n"), GPX_SHAPE_AUTO);
        QCOMPARE(track.countPoints(), 2);
        QCOMPARE(track.shape(), GPX_SHAPE_LINESTRING);
        QVERIFY(!RkGPXTrack::decodeKml(QString(), QString(), QStringLiteral("  "), GPX_SHAPE_AUTO).isValid());
    }

    void standaloneFile()
    {
        QTemporaryDir folder;
        const RkGPXTrack track(QStringLiteral("Tour"), QString(), {segment({{50, 8}, {51, 9}})}, GPX_SHAPE_LINESTRING);
        const QFileInfo file(folder.filePath(QStringLiteral("tour.gpx")));
        QVERIFY(track.saveAsGpxFile(file));
        QDomDocument document;
        QFile in(file.filePath());
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(bool(document.setContent(&in)));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("gpx"));
        QCOMPARE(RkGPXTrack(document.documentElement().firstChildElement(QStringLiteral("trk")), QDir()), track);
    }

    void includeFilesInTheProjectFolder()
    {
        QTemporaryDir folder;
        const QDir project(folder.path());
        RkGPXTrack track(QStringLiteral("Alpen"), QString(), {segment({{47, 10}, {47.5, 11}})}, GPX_SHAPE_LINESTRING);
        track.addEnclave(RkGPXTrack(QStringLiteral("inner"), QString(), {segment({{47.1, 10.1}})}, GPX_SHAPE_POINT));

        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        track.toXml(root, project);
        track.toXml(root, project);
        const QDomElement first = root.firstChildElement(QStringLiteral("trk"));
        const QDomElement second = first.nextSiblingElement(QStringLiteral("trk"));
        QCOMPARE(first.childNodes().size(), 1);
        QCOMPARE(first.firstChildElement().tagName(), QStringLiteral("include"));
        QCOMPARE(second.text(), first.text());
        QCOMPARE(gpsFiles(project).size(), 1);
        QVERIFY(first.text().endsWith(QLatin1String(".gps")));

        // Read back through the include; saving it unchanged writes nothing new.
        const RkGPXTrack read(first, project);
        QCOMPARE(read, track);
        QDomElement again = document.createElement(QStringLiteral("again"));
        read.toXml(again, project);
        QCOMPARE(again.text(), first.text());
        QCOMPARE(gpsFiles(project).size(), 1);

        // The default directory neither reads nor writes includes.
        QVERIFY(!RkGPXTrack(first, QDir()).isValid());

        // A changed track gets a file of its own.
        RkGPXTrack renamed = read;
        renamed.setName(QStringLiteral("Alpen 2"));
        QDomElement third = document.createElement(QStringLiteral("third"));
        renamed.toXml(third, project);
        QVERIFY(third.text() != first.text());
        QCOMPARE(gpsFiles(project).size(), 2);
    }

    void includeInsideIncludeIsNotFollowed()
    {
        QTemporaryDir folder;
        const QDir project(folder.path());
        writeFile(project.filePath(QStringLiteral("outer.gps")),
                  "<includedTrack><trk><include>inner.gps</include><name>outer</name></trk></includedTrack>");
        writeFile(project.filePath(QStringLiteral("inner.gps")),
                  "<includedTrack><trk><trkseg><compressedPoints>8,50</compressedPoints></trkseg></trk></includedTrack>");
        QDomDocument document;
        const RkGPXTrack track(parse(document, QStringLiteral("<trk><include>outer.gps</include></trk>")), project);
        QCOMPARE(track.name(), QStringLiteral("outer"));
        QVERIFY(!track.isValid());
    }

    // A project file names its include: only plain names of regular files in
    // the project folder are read, and none beyond the size limit.
    void includeStaysInTheProjectFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../secret.gps");
        QTest::newRow("absolute path") << QStringLiteral("%1/secret.gps");
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("sub folder") << QStringLiteral("sub/track.gps");
        QTest::newRow("folder itself") << QStringLiteral("..");
        QTest::newRow("a folder") << QStringLiteral("sub");
        QTest::newRow("link out") << QStringLiteral("link.gps");
        QTest::newRow("too large") << QStringLiteral("huge.gps");
    }
    void includeStaysInTheProjectFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir outside;
        QTemporaryDir folder;
        const QByteArray content =
            "<includedTrack><trk><name>leak</name><trkseg><compressedPoints>8,50 9,51</compressedPoints></trkseg>"
            "</trk></includedTrack>";
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("project/sub")));
        const QDir project(folder.filePath(QStringLiteral("project")));
        writeFile(folder.filePath(QStringLiteral("secret.gps")), content);
        writeFile(project.filePath(QStringLiteral("sub/track.gps")), content);
        writeFile(outside.filePath(QStringLiteral("target.gps")), content);
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("target.gps")), project.filePath(QStringLiteral("link.gps"))));
        {
            writeFile(project.filePath(QStringLiteral("huge.gps")), content);
            QFile huge(project.filePath(QStringLiteral("huge.gps")));
            QVERIFY(huge.resize(RkGPXTrack::MAXIMUM_INCLUDE_SIZE + 1));
        }
        const QString text = name.contains(QLatin1String("%1")) ? name.arg(folder.path()) : name;
        QDomDocument document;
        QDomElement trk = document.createElement(QStringLiteral("trk"));
        QDomElement include = document.createElement(QStringLiteral("include"));
        include.appendChild(document.createTextNode(text));
        trk.appendChild(include);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("track include refused")));
        const RkGPXTrack track(trk, project);
        QVERIFY(!track.isValid());
        QVERIFY(track.name().isEmpty());
    }

    void plainIncludeNameIsRead()
    {
        QTemporaryDir folder;
        const QDir project(folder.path());
        writeFile(project.filePath(QStringLiteral("track.gps")),
                  "<includedTrack><trk><name>ok</name><trkseg><compressedPoints>8,50</compressedPoints></trkseg>"
                  "</trk></includedTrack>");
        QDomDocument document;
        const RkGPXTrack track(parse(document, QStringLiteral("<trk><include> track.gps </include></trk>")), project);
        QCOMPARE(track.name(), QStringLiteral("ok"));
        QVERIFY(track.isValid());
    }

    // An include file that cannot be written must not leave the project naming it.
    void failedIncludeWriteStaysInline()
    {
        // A folder that exists but takes no new files, not even from root.
        const QDir readOnly(QStringLiteral("/proc"));
        QVERIFY(readOnly.exists());
        const RkGPXTrack track(QStringLiteral("Blocked"), QString(), {segment({{1, 2}, {3, 4}})}, GPX_SHAPE_LINESTRING);
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        track.toXml(root, readOnly);
        const QDomElement trk = root.firstChildElement(QStringLiteral("trk"));
        QVERIFY(trk.firstChildElement(QStringLiteral("include")).isNull());
        QCOMPARE(RkGPXTrack(trk, QDir()), track);
        QVERIFY(RkGPXTrackFileRegistry::instance()->fileName(RkGPXTrackFileRegistryKey(track, readOnly)).isEmpty());
    }

    void registryKeys()
    {
        const RkGPXTrack track(QString(), QString(), {segment({{1, 2}})}, GPX_SHAPE_POINT);
        QVERIFY(!RkGPXTrackFileRegistryKey(track, QDir()).isValid());
        QVERIFY(!RkGPXTrackFileRegistryKey(RkGPXTrack(), QDir(QStringLiteral("/tmp"))).isValid());
        QVERIFY(RkGPXTrackFileRegistryKey(track, QDir(QStringLiteral("/tmp"))).isValid());
        const RkGPXTrack other(QString(), QString(), {segment({{5, 6}})}, GPX_SHAPE_POINT);
        QCOMPARE(RkGPXTrackFileRegistryKey(track, QDir()).hash(), RkGPXTrackFileRegistryKey(other, QDir()).hash());
        QVERIFY(!(RkGPXTrackFileRegistryKey(track, QDir()) == RkGPXTrackFileRegistryKey(other, QDir())));
    }

    void sameTrackInTwoFolders()
    {
        QTemporaryDir a, b;
        const RkGPXTrack track(QStringLiteral("Zwei"), QString(), {segment({{10, 20}, {11, 21}})}, GPX_SHAPE_LINESTRING);
        const RkGPXTrack twin(QStringLiteral("Zwei"), QString(), {segment({{12, 20}, {11, 21}})}, GPX_SHAPE_LINESTRING);
        RkGPXTrackFileRegistry* registry = RkGPXTrackFileRegistry::instance();
        registry->createAssignedFile(RkGPXTrackFileRegistryKey(track, QDir(a.path())));
        registry->createAssignedFile(RkGPXTrackFileRegistryKey(track, QDir(b.path())));
        registry->createAssignedFile(RkGPXTrackFileRegistryKey(twin, QDir(a.path())));
        QCOMPARE(gpsFiles(QDir(a.path())).size(), 2);
        QCOMPARE(gpsFiles(QDir(b.path())).size(), 1);
    }
};

RK_REGISTER_TEST(TestRkGPXTrack)
#include "TestRkGPXTrack.moc"
