#include "layout/editing/whitespace/Whitespace.h"

namespace tessel::layout::composition::internal::node::whitespace {

// Strips may come out with a negative size (an area beyond the page border, a
// gap narrower than twice the spacing); they are kept and filtered later, so
// the size is set past the node constructor's check.
Whitespace::Whitespace(std::string id, data::Axis axis, float width, float height, float x, float y)
    : LayoutNode(std::move(id), composition::node::NodeType::PLACEHOLDER, 0.0f, 0.0f, x, y, 0, 0.0f, std::nullopt,
                 true),
      myAxis(axis)
{
    setWidth(width);
    setHeight(height);
}

} // namespace tessel::layout::composition::internal::node::whitespace
