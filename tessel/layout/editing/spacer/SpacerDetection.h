#pragma once

#include <string>
#include <vector>

#include "layout/editing/controller/LayoutNodeController.h"
#include "layout/editing/graph/LayoutGraph.h"
#include "layout/editing/spacermodel/SpacerInternal.h"

namespace tessel::layout::composition::internal::node::spacer {

// Finds the spacers of a page from its layout graph and merges the pieces
// found between single pairs of areas into whole spacers. Holds the id
// counters and the snapping radii of the spacer controller it works for.
class TESSEL_EXPORT SpacerDetection
{
public:
    // Both counters back to 0: done at the start of every detection.
    void resetIds();
    std::string nextSpacerId(data::Axis axis);

    bool isSnappingRadiusSet() const { return mySnappingRadiusSet; }
    void setSnappingRadii(float horizontal, float vertical);
    float getHorizontalSnappingRadius() const { return myHorizontalSnappingRadius; }
    float getVerticalSnappingRadius() const { return myVerticalSnappingRadius; }

    // The spacing of an axis: vertical spacing for HORIZONTAL bars, horizontal spacing for VERTICAL ones.
    static float spacingOf(const data::LayoutConfiguration& configuration, data::Axis axis);

    static SpacerPtr createSpacer(const std::string& id, const edges::EdgeOfLayoutNode& side, data::Axis axis,
                                  float thickness);
    // The graph must be built over the controller's root with connectToRoot.
    std::vector<SpacerPtr> findInnerSpacers(const LayoutNodeController& nodeController, const LayoutGraph& graph,
                                            data::Axis axis);
    std::vector<SpacerPtr> findSurroundingSpacers(const LayoutNodeController& nodeController,
                                                  const LayoutGraph& graph, data::Axis axis);
    static std::vector<SpacerPtr> mergeAlignedSpacers(const LayoutNodeController& nodeController,
                                                      const std::vector<SpacerPtr>& spacers,
                                                      const std::vector<SpacerPtr>& others, data::Axis axis);
    static std::vector<SpacerPtr> mergeSpacersAcrossLayouts(const std::vector<SpacerPtr>& spacers,
                                                            const std::vector<SpacerPtr>& others);
    static void keepOuterSurrounding(const std::vector<SpacerPtr>& spacers, data::Axis axis);
    // Each side's edge with the spacer holding it; a later equal edge wins.
    static std::vector<std::pair<edges::Edge, SpacerInternal*>> spacersByEdge(const std::vector<SpacerPtr>& spacers);
    static void collectCrossingSpacers(SpacerInternal& spacer,
                                       const std::vector<std::pair<edges::Edge, SpacerInternal*>>& byEdge);

private:
    int32_t myVerticalSpacerCount = 0;
    int32_t myHorizontalSpacerCount = 0;
    bool mySnappingRadiusSet = false;
    float myHorizontalSnappingRadius = 0.0f;
    float myVerticalSnappingRadius = 0.0f;
};

} // namespace tessel::layout::composition::internal::node::spacer
