#include "layout/editing/spacer/MultiLayoutSpacerController.h"

namespace tessel::layout::composition::internal {

using data::Axis;
using node::spacer::SpacerDetection;
using node::spacer::SpacerPtr;

MultiLayoutSpacerController::MultiLayoutSpacerController(LayoutNodeController& nodeController,
                                                         std::vector<LayoutNodeController*> layoutControllers,
                                                         std::vector<const LayoutSnappingController*> snappingControllers)
    : LayoutSpacerController(nodeController), myLayoutControllers(std::move(layoutControllers)),
      mySnappingControllers(std::move(snappingControllers))
{
    detectSpacers();
}

std::vector<data::LayoutChangedEvent> MultiLayoutSpacerController::detectSpacers()
{
    myDetection.resetIds();
    const SpacerSnapshot before = getSpacerMap(true);
    std::vector<SpacerPtr> vertical;
    std::vector<SpacerPtr> horizontal;
    auto append = [](std::vector<SpacerPtr>& to, std::vector<SpacerPtr> from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    for (LayoutNodeController* c : myLayoutControllers) {
        LayoutGraph graph;
        graph.build(c->root(), true);
        append(vertical, myDetection.findInnerSpacers(*c, graph, Axis::VERTICAL));
        append(horizontal, myDetection.findInnerSpacers(*c, graph, Axis::HORIZONTAL));
        append(horizontal, myDetection.findSurroundingSpacers(*c, graph, Axis::HORIZONTAL));
        append(vertical, myDetection.findSurroundingSpacers(*c, graph, Axis::VERTICAL));
    }
    auto mh = SpacerDetection::mergeSpacersAcrossLayouts(horizontal, vertical);
    auto mv = SpacerDetection::mergeSpacersAcrossLayouts(vertical, horizontal);
    std::vector<SpacerPtr> all = mh;
    all.insert(all.end(), mv.begin(), mv.end());
    SpacerDetection::keepOuterSurrounding(mv, Axis::VERTICAL);
    SpacerDetection::keepOuterSurrounding(mh, Axis::HORIZONTAL);
    const auto byEdge = SpacerDetection::spacersByEdge(all);
    for (const SpacerPtr& s : all) {
        SpacerDetection::collectCrossingSpacers(*s, byEdge);
        s->updateVisibleFrame();
    }
    std::vector<data::SnapLine> lines;
    for (const LayoutSnappingController* c : mySnappingControllers) {
        for (auto& line : c->getSnapLines(Axis::VERTICAL))
            lines.push_back(std::move(line));
        for (auto& line : c->getSnapLines(Axis::HORIZONTAL))
            lines.push_back(std::move(line));
    }
    mySnapLines = std::move(lines);
    mySpacers = std::move(all);
    return spacerChanges(getSpacers(true), before);
}

} // namespace tessel::layout::composition::internal
