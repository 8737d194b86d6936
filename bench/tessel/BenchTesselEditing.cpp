// Layout editing: linking the areas of a page (done at every update of an
// edited page and at every spacer detection) and reading mask paths.
#include <benchmark/benchmark.h>

#include <string>

#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/editor/AutoLayoutEditor.h"
#include "layout/editing/graph/LayoutGraph.h"
#include "layout/editing/svg/SVGMask.h"
#include "layout/editing/svg/SVGPathBuilder.h"
#include "layout/editing/svg/SVGPathParser.h"

using namespace tessel::layout::composition;

namespace {

// A page of 6 x 5 photos of mixed widths with gaps of 8 and 12.
node::LayoutNodePtr grid(int columns, int rows)
{
    auto root = std::make_shared<node::LayoutNode>("page", node::NodeType::LAYOUT, 2000, 1500, 0, 0, 0, 0.0f,
                                                   std::nullopt, true);
    for (int r = 0; r < rows; ++r) {
        float x = 20;
        for (int c = 0; c < columns; ++c) {
            const float w = 250.0f + static_cast<float>((r * 7 + c * 3) % 5) * 20.0f;
            root->insert(std::make_shared<node::LayoutNode>("a" + std::to_string(r) + "_" + std::to_string(c),
                                                            node::NodeType::IMAGE, w, 250, x, 20 + r * 262.0f, 0,
                                                            0.0f, std::nullopt, true));
            x += w + 8;
        }
    }
    return root;
}

void BM_LayoutGraphThirtyAreas(benchmark::State& state)
{
    auto root = grid(6, 5);
    for (auto _ : state) {
        internal::LayoutGraph graph;
        graph.build(*root, true);
        benchmark::DoNotOptimize(graph.straightEdges().size());
    }
}
BENCHMARK(BM_LayoutGraphThirtyAreas)->Unit(benchmark::kMicrosecond);

std::string megabytePath()
{
    svg::SVGPathBuilder builder;
    builder.moveTo(0, 0);
    for (int i = 0; i < 40000; ++i)
        builder.cubicBezierTo(i * 0.5f, i * 0.25f, 1.0e-4f * i, 7.5f, static_cast<float>(i), -i * 1.5f);
    return builder.closePath().setFill("white").build().toSvgTagString();
}

void BM_ParseMegabytePath(benchmark::State& state)
{
    const std::string tag = megabytePath();
    const svg::SVGPathParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.parse(tag).getSvgCommands().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(tag.size()));
}
BENCHMARK(BM_ParseMegabytePath)->Unit(benchmark::kMillisecond);

void BM_ReadMaskDocument(benchmark::State& state)
{
    const std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200.0\" height=\"100.0\"><metadata>"
                                 "<maskType type=\"roundedCorners\" d=\"10.0 10.0 10.0 10.0\" /></metadata>" +
                                 megabytePath() + "</svg>";
    for (auto _ : state)
        benchmark::DoNotOptimize(svg::SVGMask::fromString(std::string_view(document))->getSvgElements().size());
}
BENCHMARK(BM_ReadMaskDocument)->Unit(benchmark::kMillisecond);

// The host builds a fresh editor for every drag: construction plus 50 steps
// of a bar on a page of 12 photos (4 x 3 with gaps of 8 and 12).
void BM_EditorConstructionAndFiftyDragSteps(benchmark::State& state)
{
    auto root = std::make_shared<node::LayoutNode>("page", node::NodeType::LAYOUT, 2000, 1400, 0, 0, 0, 0.0f,
                                                   std::nullopt, true);
    for (int i = 0; i < 12; ++i)
        root->insert(std::make_shared<node::LayoutNode>("p" + std::to_string(i), node::NodeType::IMAGE, 480, 440,
                                                        20 + (i % 4) * 488.0f, 20 + (i / 4) * 452.0f, 0, 0.0f,
                                                        std::nullopt, true));
    const auto layout = AutoLayoutMapper().toAutoLayout(*root);
    for (auto _ : state) {
        auto editor = AutoLayoutEditor::create(layout, tessel::geometry::MeasurementUnit::TENTH_MM, 72);
        editor->setMinimumAreaWidth(100);
        editor->setMinimumAreaHeight(100);
        editor->startTranslateSpacer("v_spacer_0");
        for (int step = 0; step < 50; ++step)
            benchmark::DoNotOptimize(editor->translateSpacer(step % 10 < 5 ? 3.0f : -3.0f).getChanges().size());
    }
}
BENCHMARK(BM_EditorConstructionAndFiftyDragSteps)->Unit(benchmark::kMillisecond);

} // namespace
