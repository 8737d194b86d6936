#pragma once

#include <string>

#include "layout/editing/controller/LayoutNodeController.h"

namespace tessel::layout::composition::internal::node::text {

// Adds a full-width headline above or below the content, moving the content
// down for a headline above and shrinking it when the room is short.
class TESSEL_EXPORT HeadlinePositioner
{
public:
    void placeHeadline(const std::string& id, data::HeadlinePosition position, LayoutNodeController& controller,
                       float height) const;
};

} // namespace tessel::layout::composition::internal::node::text
