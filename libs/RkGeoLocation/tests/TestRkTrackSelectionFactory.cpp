#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "RkDiskAccessSettings.h"
#include "RkGeoLocationSettings.h"
#include "RkLogger.h"
#include "RkRequestDiskAccess.h"
#include "RkTestRegistry.h"
#include "RkTrackSelectionFactory.h"
#include "RkTrackSelectionFactoryKmlFile.h"

namespace {
const char* const theGpx =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<gpx version='1.1' creator='test' xmlns='http://www.topografix.com/GPX/1/1'"
    " xmlns:gpxx='http://www.garmin.com/xmlschemas/GpxExtensions/v3'>\n"
    "  <trk><name>Morning</name><trkseg>\n"
    "    <trkpt lat='53.10' lon='8.20'><time>2024-05-01T08:00:00Z</time></trkpt>\n"
    "    <trkpt lat='53.11' lon='8.21'><time>2024-05-01T08:05:00Z</time></trkpt>\n"
    "  </trkseg></trk>\n"
    "  <trk><name>Evening</name><trkseg>\n"
    "    <trkpt lat='53.20' lon='8.30'/><trkpt lat='53.21' lon='8.31'/>\n"
    "  </trkseg></trk>\n"
    "  <rte><name>Planned</name><rtept lat='53.3' lon='8.4'><extensions><gpxx:RoutePointExtension>"
    "<gpxx:rpt lat='53.3' lon='8.4'/><gpxx:rpt lat='53.4' lon='8.5'/></gpxx:RoutePointExtension></extensions></rtept></rte>\n"
    "</gpx>\n";

const char* const theKml =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<kml xmlns='http://www.opengis.net/kml/2.2'><Document>\n"
    "  <Style id='red'><LineStyle><color>7f0000ff</color><width>2</width></LineStyle></Style>\n"
    "  <Style id='area'><PolyStyle><color>7f0000ff</color></PolyStyle></Style>\n"
    "  <Placemark><name>Ride</name><description>along the river</description><styleUrl>#red</styleUrl>\n"
    "    <LineString><coordinates> 8.2,53.1,12 8.3,53.2 0,0 </coordinates></LineString></Placemark>\n"
    "  <Folder><Folder>\n"
    "    <Placemark><styleUrl>red</styleUrl>\n"
    "      <LineString><coordinates>8.2,53.1,12.5 8.4,53.3</coordinates></LineString>\n"
    "      <Placemark><name>inner</name><Point><coordinates>9,50</coordinates></Point></Placemark>\n"
    "    </Placemark>\n"
    "  </Folder>\n"
    "  <Placemark><name>Lake</name><styleUrl>#area</styleUrl>\n"
    "    <LineString><coordinates>8,53 8.1,53 8.1,53.1 8,53</coordinates></LineString></Placemark>\n"
    "  </Folder>\n"
    "  <Placemark><name>Empty</name></Placemark>\n"
    "</Document></kml>\n";

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// entries: name -> content; bigEntry with bigSize bytes of blanks is written piece by piece.
void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries, const QString& bigEntry = QString(),
              qint64 bigSize = 0)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& [name, content] : entries) {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(content);
        file.close();
    }
    if (!bigEntry.isEmpty()) {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(bigEntry)));
        const QByteArray prologue = "<kml><Document><Placemark><name>huge</name><coordinates>8,53 9,54</coordinates>";
        file.write(prologue);
        const QByteArray blanks(1 << 20, ' ');
        for (qint64 written = prologue.size(); written < bigSize; written += blanks.size())
            file.write(blanks);
        file.write("</Placemark></Document></kml>");
        file.close();
    }
    zip.close();
    QCOMPARE(zip.getZipError(), 0);
}

QUrl urlOf(const QString& path) { return QUrl::fromLocalFile(path); }

QStringList names(const RkGPXConfiguredTrackList& tracks)
{
    QStringList list;
    for (const RkGPXConfiguredTrack& track : tracks)
        list.append(track.name());
    return list;
}
} // namespace

class TestRkTrackSelectionFactory : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;
    QString path(const QString& name) const { return myDir.filePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(myDir.isValid()); }
    void cleanup() { RkRequestDiskAccess::instance()->setOpenFileNameAnswer({}); }

    void formats()
    {
        const RkTrackSelectionFactory* factory = RkTrackSelectionFactory::instance();
        QCOMPARE(factory->supportedFileFormats(),
                 (QStringList{QStringLiteral("*.gpx"), QStringLiteral("*.kml"), QStringLiteral("*.kmz")}));
    }

    void supportsFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("gpx in capitals") << "TRACK.GPX" << true;
        QTest::newRow("kmz mixed case") << "Tour.KMZ" << true;
        QTest::newRow("kml") << "alps.kml" << true;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("no suffix") << "gpx" << false;
    }
    void supportsFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        QCOMPARE(RkTrackSelectionFactory::instance()->supportsFile(urlOf(path(name))), supported);
    }

    void gpxTracksAndRoutes()
    {
        RkGPXTrackConfiguration mine = RkGPXTrackConfiguration::defaultValue();
        mine.setLineColor(QColor(12, 34, 56));
        RkGeoLocationSettings::instance()->setDefaultTrackConfiguration(mine);
        writeFile(path(QStringLiteral("ride.gpx")), theGpx);

        RkLogger::instance()->setLogging(true);
        QSignalSpy logged(RkLogger::instance(), &RkLogger::newLoggedLine);
        const RkGPXConfiguredTrackList tracks =
            RkTrackSelectionFactory::instance()->createConfiguredTrackList(urlOf(path(QStringLiteral("ride.gpx"))));
        QCOMPARE(names(tracks), (QStringList{"Morning", "Evening", "Planned"}));
        QCOMPARE(tracks.first().track().countPoints(), 2);
        QCOMPARE(tracks.first().lineColor(), QColor(12, 34, 56));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().first().toString().contains("OPENSTREETMAP ACTION:useFactory VALUE:*.gpx"),
                 qPrintable(logged.first().first().toString()));
    }

    void kmlPlacemarks()
    {
        const RkGPXConfiguredTrackList tracks = RkTrackSelectionFactoryKmlFile::decode(theKml, "alps.kml");
        // Nested folders are searched; a placemark inside a placemark is not.
        QCOMPARE(names(tracks), (QStringList{"Ride", "alps.kml", "Lake", "Empty"}));

        const RkGPXConfiguredTrack& ride = tracks.at(0);
        QCOMPARE(ride.description(), QStringLiteral("along the river"));
        QCOMPARE(ride.lineColor(), QColor(255, 0, 0, 127));
        QCOMPARE(ride.lineWidth(), RkDistance(12, RkDistanceUnit(UNIT_PIXEL)));
        const QList<RkGPXTrackPoint> points = ride.track().segments().first().trackPoints();
        QCOMPARE(points.size(), 2);  // 0,0 is dropped
        QCOMPARE(points.first().elevation(), 12);
        QCOMPARE(ride.effectiveShape(), RkGPXTrackShape(GPX_SHAPE_LINESTRING));

        // "red" without the number sign finds no style; a decimal elevation reads as 0.
        const RkGPXConfiguredTrack& unnamed = tracks.at(1);
        QCOMPARE(unnamed.description(), QStringLiteral("alps.kml"));
        QCOMPARE(unnamed.configuration(), [] {
            RkGPXTrackConfiguration expected = RkGPXTrackConfiguration::defaultValue();
            expected.setTrackShape(GPX_SHAPE_LINESTRING);
            return expected;
        }());
        QCOMPARE(unnamed.track().segments().first().trackPoints().first().elevation(), 0);

        // A closed line string is drawn as a polygon; a style of only a fill gives its line.
        const RkGPXConfiguredTrack& lake = tracks.at(2);
        QCOMPARE(lake.effectiveShape(), RkGPXTrackShape(GPX_SHAPE_POLYGON));
        QCOMPARE(lake.lineColor(), QColor(255, 0, 0, 254));
        QCOMPARE(lake.lineWidth(), RkDistance(7.7, RkDistanceUnit(UNIT_PIXEL)));

        QCOMPARE(tracks.at(3).track().segments().size(), 0);  // no coordinates: an empty track
    }

    void kmlWithoutTracks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no Document") << "<kml><Placemark><coordinates>8,53 9,54</coordinates></Placemark></kml>";
        QTest::newRow("broken XML") << "<kml><Document><Placemark>";
        QTest::newRow("empty") << "";
    }
    void kmlWithoutTracks()
    {
        QFETCH(QString, text);
        QVERIFY(RkTrackSelectionFactoryKmlFile::decode(text, "x.kml").isEmpty());
    }

    void kmlFileAndLog()
    {
        writeFile(path(QStringLiteral("alps.KML")), theKml);
        RkLogger::instance()->setLogging(true);
        QSignalSpy logged(RkLogger::instance(), &RkLogger::newLoggedLine);
        const RkGPXConfiguredTrackList tracks =
            RkTrackSelectionFactory::instance()->createConfiguredTrackList(urlOf(path(QStringLiteral("alps.KML"))));
        QCOMPARE(tracks.size(), 4);
        QCOMPARE(tracks.at(1).name(), QStringLiteral("alps.KML"));
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().first().toString().contains("VALUE:*.kml,*.kmz"));
    }

    void kmzEntries_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("count");
        QTest::newRow("first kml entry") << QStringList{"images/a.png", "doc.kml", "other.kml"} << 4;
        QTest::newRow("name compared with case") << QStringList{"DOC.KML"} << 0;
        QTest::newRow("no kml at all") << QStringList{"readme.txt"} << 0;
    }
    void kmzEntries()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, count);
        QList<QPair<QString, QByteArray>> content;
        for (const QString& entry : entries)
            content.append({entry, entry == "other.kml" ? QByteArray("<kml/>") : QByteArray(theKml)});
        const QString archive = path(QStringLiteral("Tour%1.KMZ").arg(QTest::currentDataTag()));
        writeZip(archive, content);
        QCOMPARE(RkTrackSelectionFactory::instance()->createConfiguredTrackList(urlOf(archive)).size(), count);
    }

    // A document that unpacks beyond the limit is not inflated; one just below is read.
    void kmzSizeLimit()
    {
        const QString huge = path(QStringLiteral("huge.kmz"));
        writeZip(huge, {}, "doc.kml", RkTrackSelectionFactoryKmlFile::MAXIMUM_KML_SIZE + 1);
        QCOMPARE(QFileInfo(huge).size() < 2 * 1024 * 1024, true);
        QVERIFY(RkTrackSelectionFactoryKmlFile::readFile(QFileInfo(huge)).isEmpty());

        const QString fitting = path(QStringLiteral("fitting.kmz"));
        writeZip(fitting, {}, "doc.kml", 3 * 1024 * 1024);
        const RkGPXConfiguredTrackList tracks =
            RkTrackSelectionFactory::instance()->createConfiguredTrackList(urlOf(fitting));
        QCOMPARE(names(tracks), QStringList{"huge"});

        writeFile(path(QStringLiteral("broken.kmz")), "not a zip archive");
        QVERIFY(RkTrackSelectionFactoryKmlFile::readFile(QFileInfo(path(QStringLiteral("broken.kmz")))).isEmpty());
    }

    void severalFiles()
    {
        writeFile(path(QStringLiteral("notes.txt")), "<gpx/>");
        writeFile(path(QStringLiteral("two.gpx")), theGpx);
        writeFile(path(QStringLiteral("alps.kml")), theKml);
        const RkGPXConfiguredTrackList tracks = RkTrackSelectionFactory::instance()->createConfiguredTrackList(
            QList<QUrl>{urlOf(path("notes.txt")), urlOf(path("missing.gpx")), urlOf(path("two.gpx")),
                        urlOf(path("alps.kml"))});
        QCOMPARE(names(tracks), (QStringList{"Morning", "Evening", "Planned", "Ride", "alps.kml", "Lake", "Empty"}));
    }

    void askUser()
    {
        writeFile(path(QStringLiteral("chosen.gpx")), theGpx);
        QStringList asked;
        QString answer = path(QStringLiteral("chosen.gpx"));
        RkRequestDiskAccess::instance()->setOpenFileNameAnswer(
            [&](RkDiskAccessMode mode, const QString& filter, const QString& caption, const QString& folder) {
                asked << QString::number(mode) << filter << caption << folder;
                return answer;
            });
        RkDiskAccessSettings::instance()->setLastDirectory(GPX, QStringLiteral("/tmp"));
        QCOMPARE(RkGPXConfiguredTrackList::fromFile().size(), 3);
        QCOMPARE(asked, (QStringList{"1", "*.gpx *.kml *.kmz", "Datei für Route öffnen", "/tmp"}));
        QCOMPARE(RkDiskAccessSettings::instance()->lastDirectory(GPX), myDir.path());

        answer.clear();  // cancelled: nothing read, nothing remembered
        QVERIFY(RkTrackSelectionFactory::instance()->askUserReadFile().isEmpty());
        QCOMPARE(RkDiskAccessSettings::instance()->lastDirectory(GPX), myDir.path());
    }
};

RK_REGISTER_TEST(TestRkTrackSelectionFactory)
#include "TestRkTrackSelectionFactory.moc"
