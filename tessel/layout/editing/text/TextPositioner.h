#pragma once

#include <string>
#include <vector>

#include "layout/editing/controller/LayoutNodeController.h"

namespace tessel::layout::composition::internal::node::text {

// Adds a text box to a laid-out page: into a free strip along the preferred
// page side when one is large enough, else cut off an existing area.
class TESSEL_EXPORT TextPositioner
{
public:
    explicit TextPositioner(LayoutNodeController& controller) : myController(controller) {}

    // No room anywhere fails with NoSuitableLayoutAreaException and changes nothing.
    std::vector<data::LayoutChangedEvent> addTextBox(const std::string& id, data::TextPosition position, float width,
                                                     float height);
    data::EdgePosition findBestPlacement(const composition::node::LayoutNode& area, data::TextPosition position,
                                         float width, float height) const;
    static std::vector<composition::node::LayoutNode*>
    sortByRequiredTextWidth(std::vector<composition::node::LayoutNode*> areas, float width);
    static std::vector<composition::node::LayoutNode*>
    sortByRequiredTextHeight(std::vector<composition::node::LayoutNode*> areas, float height);

private:
    LayoutNodeController& myController;
};

} // namespace tessel::layout::composition::internal::node::text
