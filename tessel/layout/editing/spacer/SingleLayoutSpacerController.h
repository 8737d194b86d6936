#pragma once

#include "layout/editing/spacer/LayoutSnappingController.h"
#include "layout/editing/spacer/LayoutSpacerController.h"

namespace tessel::layout::composition::internal {

// The spacers of one page.
class TESSEL_EXPORT SingleLayoutSpacerController : public LayoutSpacerController
{
public:
    // Runs a first detection.
    SingleLayoutSpacerController(LayoutNodeController& nodeController,
                                 const LayoutSnappingController& snappingController);

    std::vector<data::LayoutChangedEvent> detectSpacers() override;

private:
    const LayoutSnappingController& mySnappingController;
};

} // namespace tessel::layout::composition::internal
