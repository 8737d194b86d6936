#pragma once

#include <vector>

#include "layout/editing/spacer/LayoutSnappingController.h"
#include "layout/editing/spacer/LayoutSpacerController.h"

namespace tessel::layout::composition::internal {

// The spacers of several page layouts side by side; pieces of neighbouring
// pages that line up become one spacer.
class TESSEL_EXPORT MultiLayoutSpacerController : public LayoutSpacerController
{
public:
    // Runs a first detection.
    MultiLayoutSpacerController(LayoutNodeController& nodeController,
                                std::vector<LayoutNodeController*> layoutControllers,
                                std::vector<const LayoutSnappingController*> snappingControllers);

    std::vector<data::LayoutChangedEvent> detectSpacers() override;

private:
    std::vector<LayoutNodeController*> myLayoutControllers;
    std::vector<const LayoutSnappingController*> mySnappingControllers;
};

} // namespace tessel::layout::composition::internal
