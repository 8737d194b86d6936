#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "layout/editing/edges/EdgesOfLayoutNode.h"

namespace tessel::layout::composition::internal::node::edges {

// One of the four sides of a box, named by its position and the area id.
class TESSEL_EXPORT EdgeOfLayoutNode
{
public:
    EdgeOfLayoutNode(data::EdgePosition position, BoxPtr box, std::string areaId);

    data::EdgePosition getPosition() const { return myPosition; }
    const BoxPtr& getBox() const { return myBox; }
    const std::string& getAreaId() const { return myAreaId; }
    composition::node::LayoutNode& node() const { return myBox->getNode(); }
    const Edge& edge() const { return myBox->edgeAt(myPosition); }

    // Read from the node at the time of the call; the wrong axis fails with InvalidState.
    float xCoordinate() const;
    float yCoordinate() const;

    bool operator==(const EdgeOfLayoutNode& other) const;
    bool operator!=(const EdgeOfLayoutNode& other) const { return !(*this == other); }
    int32_t hashCode() const;
    std::string toString() const;

private:
    data::EdgePosition myPosition;
    BoxPtr myBox;
    std::string myAreaId;
};

struct EdgeOfLayoutNodeHash
{
    size_t operator()(const EdgeOfLayoutNode& side) const { return static_cast<size_t>(side.hashCode()); }
};

} // namespace tessel::layout::composition::internal::node::edges
