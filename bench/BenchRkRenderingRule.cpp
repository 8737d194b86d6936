// Every graphics item decodes the rendering rule from its painter at the start of its
// paint routine, and drawing code encodes one into every painter it creates.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "RkRenderingRule.h"
#include "RkRenderingRuleModem.h"

static void BM_RenderingRuleEncodeDecode(benchmark::State& state)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const RkRenderingRule rule(qint64(RENDER_HELP_RECTS | RENDER_GRID | RENDER_ForceOutlineText));
    for (auto _ : state) {
        rule.encodeIn(painter);
        benchmark::DoNotOptimize(RkRenderingRule::decodeFrom(painter));
    }
}
BENCHMARK(BM_RenderingRuleEncodeDecode)->Threads(1)->Threads(4);

// Many distinct rules in the tables must not slow a lookup down.
static void BM_RenderingRuleDecodeManyRules(benchmark::State& state)
{
    for (qint64 i = 0; i < state.range(0); ++i)
        RkRenderingRuleModem::instance()->findInEncodingTable(RkRenderingRule(i << 10));
    const QPainter::RenderHints hints = RkRenderingRule(qint64(RENDER_AREAS)).createRenderHints();
    for (auto _ : state)
        benchmark::DoNotOptimize(RkRenderingRuleModem::instance()->fromRenderHints(hints));
}
BENCHMARK(BM_RenderingRuleDecodeManyRules)->Arg(10)->Arg(10000);
