#include "layout/editing/spacer/SingleLayoutSpacerController.h"

#include "layout/editing/svg/NodeTransformations.h"
#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::internal {

using data::Axis;
using data::EdgePosition;
using node::spacer::SpacerDetection;
using node::spacer::SpacerPtr;

SingleLayoutSpacerController::SingleLayoutSpacerController(LayoutNodeController& nodeController,
                                                           const LayoutSnappingController& snappingController)
    : LayoutSpacerController(nodeController), mySnappingController(snappingController)
{
    detectSpacers();
}

std::vector<data::LayoutChangedEvent> SingleLayoutSpacerController::detectSpacers()
{
    auto& root = myNodeController.root();
    svg::revertTransformations(root);
    myDetection.resetIds();
    const SpacerSnapshot before = getSpacerMap(true);
    LayoutGraph graph;
    graph.build(root, true);
    auto ih = myDetection.findInnerSpacers(myNodeController, graph, Axis::HORIZONTAL);
    auto iv = myDetection.findInnerSpacers(myNodeController, graph, Axis::VERTICAL);
    auto mh = SpacerDetection::mergeAlignedSpacers(myNodeController, ih, iv, Axis::HORIZONTAL);
    auto mv = SpacerDetection::mergeAlignedSpacers(myNodeController, iv, ih, Axis::VERTICAL);
    auto sh = myDetection.findSurroundingSpacers(myNodeController, graph, Axis::HORIZONTAL);
    auto sv = myDetection.findSurroundingSpacers(myNodeController, graph, Axis::VERTICAL);
    auto msh = SpacerDetection::mergeAlignedSpacers(myNodeController, sh, {}, Axis::HORIZONTAL);
    auto msv = SpacerDetection::mergeAlignedSpacers(myNodeController, sv, {}, Axis::VERTICAL);
    std::vector<SpacerPtr> all;
    for (auto* part : {&mh, &mv, &msh, &msv})
        all.insert(all.end(), part->begin(), part->end());
    const auto byEdge = SpacerDetection::spacersByEdge(all);
    for (const SpacerPtr& s : all) {
        SpacerDetection::collectCrossingSpacers(*s, byEdge);
        s->updateVisibleFrame();
    }
    mySpacers = all;
    std::vector<data::SnapLine> lines = mySnappingController.getSnapLines(Axis::HORIZONTAL);
    for (auto& line : mySnappingController.getSnapLines(Axis::VERTICAL))
        lines.push_back(std::move(line));
    mySnapLines = std::move(lines);
    std::vector<data::LayoutChangedEvent> result = spacerChanges(getSpacers(true), before);
    svg::applyTransformations(root);
    // Spacers beside masked areas follow the mask: the tilt of the edge and
    // half the room the mask's transformation made on that side.
    for (const SpacerPtr& s : all)
        for (const auto& side : s->getEdges()) {
            const EdgePosition p = side.edge().getPosition();
            const auto& mask = side.node().getMask();
            if (!mask)
                continue;
            if (mask->getMaskType()) {
                const float angle = tessel::skewAngle(mask->getMaskType().get(), p);
                s->setRotation(-angle);
                if (mask->getMaskType()->kind() == SVGMaskType::Kind::SKEWED_EDGES && angle == 0.0f)
                    continue;
            }
            if (!mask->getTransformation())
                continue;
            auto& frame = s->getVisibleframe();
            for (const auto& command : mask->getTransformation()->getCommands()) {
                if (const auto* t = dynamic_cast<const svg::AreaTranslate*>(command.get())) {
                    if (p == EdgePosition::LEFT)
                        frame.setLeft(frame.getLeft() + t->getDx() * 0.5f);
                    else if (p == EdgePosition::TOP)
                        frame.setTop(frame.getTop() + t->getDy() * 0.5f);
                } else if (const auto* a = dynamic_cast<const svg::AreaAdjustSize*>(command.get())) {
                    if (p == EdgePosition::RIGHT)
                        frame.setLeft(frame.getLeft() + a->getDeltaWidth() * 0.5f);
                    else if (p == EdgePosition::BOTTOM)
                        frame.setTop(frame.getTop() + a->getDeltaHeight() * 0.5f);
                }
            }
        }
    return result;
}

} // namespace tessel::layout::composition::internal
