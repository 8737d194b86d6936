#pragma once

#include <memory>
#include <string>

#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::internal::node::whitespace {

// A free rectangle of the page: a placeholder node that remembers whether it
// is a horizontal band (between areas above each other, or an area and the
// top or bottom border) or a vertical one. The band direction takes no part
// in equality.
class TESSEL_EXPORT Whitespace : public composition::node::LayoutNode
{
public:
    Whitespace(std::string id, data::Axis axis, float width, float height, float x, float y);

    data::Axis getAxis() const { return myAxis; }

private:
    data::Axis myAxis;
};

using WhitespacePtr = std::shared_ptr<Whitespace>;

} // namespace tessel::layout::composition::internal::node::whitespace
