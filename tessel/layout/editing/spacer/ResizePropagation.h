#pragma once

#include "layout/editing/spacer/LayoutSpacerController.h"

namespace tessel::layout::composition::internal {

// How a moved spacer carries the layout with it: the spacer and its crossing
// spacers move, the bordering areas shrink or grow (crops and masks redone),
// and fixed-ratio areas pull their perpendicular spacers along. Records, per
// changed area, its state before the step first changed it.
class TESSEL_EXPORT ResizePropagation
{
public:
    explicit ResizePropagation(LayoutSpacerController& controller) : myController(controller) {}

    // Moves the spacer's frame by t and stretches the crossing spacers that start or end at it.
    static void translate(node::spacer::SpacerInternal& spacer, float t);
    // Resizes the nodes bordering the spacer and returns their prior states.
    AreaSnapshot resizeAdjacentNodes(node::spacer::SpacerInternal& spacer, float t) const;
    void moveSpacer(node::spacer::SpacerInternal& spacer, const AdaptedTranslation& translation,
                    AreaSnapshot& changes) const;
    // Blank area ids fail as layout item ids do.
    bool hasFixedAspectRatio(const node::edges::EdgeOfLayoutNode& edge) const;
    void propagateAspectRatio(const node::edges::EdgeOfLayoutNode& edge, node::spacer::SpacerInternal& spacer,
                              const AdaptedTranslation& translation, AreaSnapshot& changes) const;

private:
    LayoutSpacerController& myController;
};

} // namespace tessel::layout::composition::internal
