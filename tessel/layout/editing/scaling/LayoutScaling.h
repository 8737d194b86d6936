#pragma once

#include "layout/editing/controller/LayoutNodeController.h"

namespace tessel::layout::composition::internal {

// Scales areas in height while the vertical gaps between them stay.
class TESSEL_EXPORT LayoutScaling
{
public:
    explicit LayoutScaling(const LayoutNodeController& controller) : myController(controller) {}

    // y and height times the factor, then inner sides moved by half the
    // spacing the scaling took away; the same for every descendant.
    void scaleVertically(composition::node::LayoutNode& node, float factor) const;

private:
    const LayoutNodeController& myController;
};

} // namespace tessel::layout::composition::internal
