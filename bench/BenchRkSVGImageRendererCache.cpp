#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "RkBackgroundJobManager.h"
#include "RkSVGComposition.h"
#include "RkSVGCompositionOptions.h"
#include "RkSVGImage.h"
#include "RkSVGImageRendererCache.h"
#include "RkBenchHelpers.h"

// What an SVG composition costs: the facts read from the SVG are kept per
// composition (the SVG is parsed and compiled once for them), and the first
// drawing with a priority below immediate only schedules a background job and
// draws the placeholder instead of compiling on the calling thread.

namespace {
using RkBenchHelpers::ensureApplication;

// A template of some substance: a few hundred shapes with metadata.
QByteArray templateContent()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:vebo=\"http://zepworks/vebo\" "
                     "width=\"400\" height=\"300\" anchor_x=\"0.5\" anchor_y=\"0.5\">"
                     "<metadata><vebo:refinement minWidth=\"20\" maxWidth=\"400\" maxHeight=\"300\"/></metadata>";
    for (int i = 0; i < 300; ++i)
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"10\" height=\"10\" fill=\"#%3\"/>")
                   .arg(i % 40 * 10)
                   .arg(i / 40 * 10)
                   .arg(i * 4111 % 0xffffff, 6, 16, QLatin1Char('0'))
                   .toUtf8();
    svg += "<circle cx=\"200\" cy=\"150\" r=\"40\" vebo:applyRefinement=\"true\"/></svg>";
    return svg;
}

struct Templates {
    QTemporaryDir dir;
    QString path;
    Templates()
    {
        path = dir.filePath("template.svg");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(templateContent());
    }
};

Templates& templates()
{
    static Templates theTemplates;
    return theTemplates;
}

// A new image object per use: a new key for every cache.
std::unique_ptr<RkSVGImage> newImage()
{
    return std::make_unique<RkSVGImage>(QFileInfo(templates().path), RkCssSheetTitleIdMap(),
                                        QMap<QString, QString>(), false, false);
}

const RkSVGCompositionOptions OPTIONS(Qt::KeepAspectRatio, RkMirrorRule());

// Draws a composition of a new image in every round; only the drawing is timed.
// The images stay with the caller, as background jobs may still use them.
void paintNewCompositions(benchmark::State& state, QPainter& painter, RkBackgroundJobPriority priority,
                          std::vector<std::unique_ptr<RkSVGImage>>& images)
{
    for (auto _ : state) {
        state.PauseTiming();
        images.push_back(newImage());
        const RkSVGComposition composition(images.back().get(), QStringLiteral("a.css"));
        state.ResumeTiming();
        composition.render(&painter, QRectF(0, 0, 200, 150), priority, RkCachingOption(ENABLE_CACHING), OPTIONS);
    }
}
} // namespace

// All metadata answers of a fresh composition: the SVG is read once for them.
static void BM_CompositionMetadataFirstAsk(benchmark::State& state)
{
    ensureApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto image = newImage();
        RkSVGComposition composition(image.get(), QStringLiteral("a.css"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(composition.minimumSize());
        benchmark::DoNotOptimize(composition.maximumSize());
        benchmark::DoNotOptimize(composition.spotColor());
        benchmark::DoNotOptimize(composition.anchorPoint());
    }
}
BENCHMARK(BM_CompositionMetadataFirstAsk)->Unit(benchmark::kMicrosecond);

// The same answers asked again: no parsing, no compiling.
static void BM_CompositionMetadataStored(benchmark::State& state)
{
    ensureApplication();
    auto image = newImage();
    RkSVGComposition composition(image.get(), QStringLiteral("a.css"));
    composition.minimumSize();
    composition.maximumSize();
    composition.spotColor();
    composition.anchorPoint();
    composition.ratio();
    composition.hasSpotColor();
    for (auto _ : state) {
        benchmark::DoNotOptimize(composition.minimumSize());
        benchmark::DoNotOptimize(composition.maximumSize());
        benchmark::DoNotOptimize(composition.spotColor());
        benchmark::DoNotOptimize(composition.ratio());
        benchmark::DoNotOptimize(composition.hasSpotColor());
    }
}
BENCHMARK(BM_CompositionMetadataStored);

// One compilation of the template, the unit the other figures compare with.
static void BM_CompositionCompile(benchmark::State& state)
{
    ensureApplication();
    auto image = newImage();
    const RkSVGComposition composition(image.get(), QStringLiteral("a.css"));
    for (auto _ : state)
        benchmark::DoNotOptimize(composition.compileAsByteArray());
}
BENCHMARK(BM_CompositionCompile)->Unit(benchmark::kMicrosecond);

// First drawing of a composition that the cache has never seen, below
// immediate priority: placeholder drawn, loading left to a worker.
static void BM_RendererCacheFirstPaint(benchmark::State& state)
{
    ensureApplication();
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    QImage target(200, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    cache->dummySVGRenderer();
    std::vector<std::unique_ptr<RkSVGImage>> images;
    paintNewCompositions(state, painter, RkBackgroundJobPriorityNormal, images);
    painter.end();
    RkBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
    cache->clearCache();
}
BENCHMARK(BM_RendererCacheFirstPaint)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same first drawing at immediate priority: compiled and built on the calling thread.
static void BM_RendererCacheFirstPaintImmediate(benchmark::State& state)
{
    ensureApplication();
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    QImage target(200, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    std::vector<std::unique_ptr<RkSVGImage>> images;
    paintNewCompositions(state, painter, RkBackgroundJobPriorityImmediate, images);
    painter.end();
    cache->clearCache();
}
BENCHMARK(BM_RendererCacheFirstPaintImmediate)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A drawing whose renderer is cached.
static void BM_RendererCacheCachedPaint(benchmark::State& state)
{
    ensureApplication();
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    auto image = newImage();
    const RkSVGComposition composition(image.get(), QStringLiteral("a.css"));
    cache->getRenderer(composition);
    QImage target(200, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state)
        composition.render(&painter, QRectF(0, 0, 200, 150), RkBackgroundJobPriorityNormal,
                           RkCachingOption(ENABLE_CACHING), OPTIONS);
    painter.end();
    cache->clearCache();
}
BENCHMARK(BM_RendererCacheCachedPaint)->Unit(benchmark::kMicrosecond);
