#pragma once

namespace tessel::layout::composition::internal::node::edges {

// The change of one node along one axis: how far its leading side (left or
// top) and its trailing side (right or bottom) move.
struct ResizeChanges
{
    float startChange = 0.0f;
    float endChange = 0.0f;
};

} // namespace tessel::layout::composition::internal::node::edges
