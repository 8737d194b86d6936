#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/composition/node/LayoutNode.h"

// Hand-made pages of photo areas for the layout-editing tests.
namespace editingtest {

struct Area
{
    const char* id;
    float x, y, w, h;
};

// A page node named id at x, of the given size, holding one photo node per area.
inline tessel::layout::composition::node::LayoutNodePtr namedPageOfPhotos(const char* id, float x, float w, float h,
                                                                          std::initializer_list<Area> areas)
{
    using tessel::layout::composition::node::LayoutNode;
    using tessel::layout::composition::node::NodeType;
    auto root = std::make_shared<LayoutNode>(id, NodeType::LAYOUT, w, h, x, 0, 0, 0.0f, std::nullopt, true);
    for (const Area& a : areas)
        root->insert(std::make_shared<LayoutNode>(a.id, NodeType::IMAGE, a.w, a.h, a.x, a.y, 0, 0.0f, std::nullopt, true));
    return root;
}

// A page node of the given size holding one photo node per area.
inline tessel::layout::composition::node::LayoutNodePtr pageOfPhotos(float w, float h, std::initializer_list<Area> areas)
{
    return namedPageOfPhotos("page", 0.0f, w, h, areas);
}

// The same page as an automatic layout.
inline tessel::layout::composition::data::AutoLayoutPtr autoLayoutOfPhotos(float w, float h,
                                                                           std::initializer_list<Area> areas)
{
    return tessel::layout::composition::AutoLayoutMapper().toAutoLayout(*pageOfPhotos(w, h, areas));
}

} // namespace editingtest
