#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RkBenchHelpers.h"
#include "RkGPXConfiguredTrack.h"
#include "RkTrackSelectionFactoryKmlFile.h"

// A KML document with one line of 100,000 coordinates.
static void BM_KmlFile_Read100000Coordinates(benchmark::State& state)
{
    RkBenchHelpers::isolateHome();
    RkBenchHelpers::ensureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tour.kml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the KML file");
            return;
        }
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document>"
                   "<Style id=\"s\"><LineStyle><color>ff0000ff</color><width>3</width></LineStyle></Style>"
                   "<Placemark><name>Tour</name><styleUrl>#s</styleUrl><LineString><coordinates>\n");
        for (int i = 0; i < 100000; ++i)
            file.write(QStringLiteral("%1,%2,%3\n")
                           .arg(8.0 + i * 0.00001, 0, 'f', 7)
                           .arg(50.0 + (i % 1000) * 0.0001, 0, 'f', 7)
                           .arg(100 + i % 50)
                           .toUtf8());
        file.write("</coordinates></LineString></Placemark></Document></kml>\n");
    }
    const RkTrackSelectionFactoryKmlFile reader;
    const QFileInfo info(path);
    for (auto _ : state) {
        const RkGPXConfiguredTrackList tracks = reader.createConfiguredTrackList(info);
        if (tracks.size() != 1 || tracks.first().track().countPoints() != 100000)
            state.SkipWithError("the KML file was not read whole");
        benchmark::DoNotOptimize(tracks);
    }
}
BENCHMARK(BM_KmlFile_Read100000Coordinates)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 different tracks of equal length written into a new project folder,
// each into its own include file through the track-file registry. Every run
// uses another length, so that it does not meet the registrations of earlier runs.
static void BM_TrackFileRegistry_Save1000EqualLength(benchmark::State& state)
{
    RkBenchHelpers::isolateHome();
    RkBenchHelpers::ensureApplication();
    static int run = 0;
    const int length = 100 + run++;
    QList<RkGPXTrack> tracks;
    for (int t = 0; t < 1000; ++t) {
        QList<RkGPXTrackPoint> points;
        for (int i = 0; i < length; ++i)
            points.append(RkGPXTrackPoint(RkGeoPosition(45.0 + t * 0.01, 7.0 + i * 0.001), 0, QDateTime(), QString()));
        tracks.append(RkGPXTrack(QStringLiteral("Spur %1").arg(t), QString(), {RkGPXTrackSegment(points)},
                                 GPX_SHAPE_LINESTRING));
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir project;
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("map"));
        document.appendChild(root);
        const QDir dir(project.path());
        state.ResumeTiming();
        for (const RkGPXTrack& track : tracks)
            track.toXml(root, dir);
        state.PauseTiming();
        if (QDir(project.path()).entryList(QDir::Files).size() != 1000)
            state.SkipWithError("not every track went into its own file");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrackFileRegistry_Save1000EqualLength)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
