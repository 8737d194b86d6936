#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

#include "RkBenchHelpers.h"
#include "RkGPXTrackRenderer.h"

namespace {
// The Alps fitted onto 4,000 × 3,000 pixels: 400 pixels per degree around 10°E 46°N.
class AlpsRenderer : public RkGPXTrackRenderer
{
public:
    using RkGPXTrackRenderer::RkGPXTrackRenderer;
    QPointF projectPoint(const RkGeoPosition& position) const override
    {
        return QPointF(2000.0 + (position.longitude().decimalDegrees() - 10.0) * 400.0,
                       1500.0 - (position.latitude().decimalDegrees() - 46.0) * 400.0);
    }
};

// A wandering track of count points in segments of 1,000 points.
RkGPXTrack wanderingTrack(int count)
{
    QList<RkGPXTrackSegment> segments;
    QList<RkGPXTrackPoint> points;
    for (int i = 0; i < count; ++i) {
        const double t = i / double(count);
        const double latitude = 46.0 + 3.0 * std::sin(17.0 * t) * std::cos(3.0 * t) + 0.001 * std::sin(i * 0.7);
        const double longitude = 10.0 + 4.5 * std::sin(11.0 * t + 1.0) + 0.001 * std::cos(i * 0.3);
        points.append(RkGPXTrackPoint(RkGeoPosition(latitude, longitude), 0, QDateTime(), QString()));
        if (points.size() == 1000) {
            segments.append(RkGPXTrackSegment(points));
            points.clear();
        }
    }
    if (!points.isEmpty())
        segments.append(RkGPXTrackSegment(points));
    return RkGPXTrack(QStringLiteral("Alpen"), QString(), segments, GPX_SHAPE_LINESTRING);
}

RkGPXTrackSelection alpsSelection()
{
    RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::defaultValue();
    configuration.setHaloWidth(RkDistance(20, RkDistanceUnit(UNIT_PIXEL)));
    configuration.setMarkerShape(GPX_MARKER_ARROW);
    RkGPXTrackSelection selection(RkGPXConfiguredTrackList(RkGPXConfiguredTrack(wanderingTrack(100000), configuration)));
    selection.setCroppingOpacity(100);
    return selection;
}
} // namespace

// The map area's base image: the track painted onto the map, then the map faded outside it.
static void BM_TrackRenderer_PaintAndCrop(benchmark::State& state)
{
    RkBenchHelpers::isolateHome();
    RkBenchHelpers::ensureApplication();
    const AlpsRenderer renderer(alpsSelection(), QSize(4000, 3000), 1.0);
    QImage map(4000, 3000, QImage::Format_ARGB32_Premultiplied);
    map.fill(QColor(200, 220, 190));
    for (auto _ : state) {
        QImage base = map;
        QPainter painter(&base);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.renderWith(painter, RkGPXTrackRenderer::Normal);
        painter.end();
        benchmark::DoNotOptimize(renderer.crop(base));
    }
}
BENCHMARK(BM_TrackRenderer_PaintAndCrop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The projected, date-line aware and thinned path alone.
static void BM_TrackRenderer_Path(benchmark::State& state)
{
    RkBenchHelpers::ensureApplication();
    const RkGPXTrack track = wanderingTrack(100000);
    const AlpsRenderer renderer(RkGPXTrackSelection(), QSize(4000, 3000), 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.createPainterPath(track, 100, 1));
}
BENCHMARK(BM_TrackRenderer_Path)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cropping alone: the footprint mask and the per-row alpha table.
static void BM_TrackRenderer_Crop(benchmark::State& state)
{
    RkBenchHelpers::ensureApplication();
    const AlpsRenderer renderer(alpsSelection(), QSize(4000, 3000), 1.0);
    QImage map(4000, 3000, QImage::Format_ARGB32_Premultiplied);
    map.fill(QColor(200, 220, 190));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.crop(map));
}
BENCHMARK(BM_TrackRenderer_Crop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The point blocks of 1,000 segments of 1,000 points, collected on the thread pool.
static void BM_GPXTrack_ChunkedPoints(benchmark::State& state)
{
    RkBenchHelpers::ensureApplication();
    const RkGPXTrack track = wanderingTrack(1000 * 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(track.chunkedPoints());
}
BENCHMARK(BM_GPXTrack_ChunkedPoints)->Unit(benchmark::kMillisecond)->UseRealTime();
