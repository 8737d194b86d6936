#include "layout/editing/edges/EdgeOfLayoutNode.h"

#include "base/InvalidState.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::internal::node::edges {

using data::EdgePosition;

EdgeOfLayoutNode::EdgeOfLayoutNode(EdgePosition position, BoxPtr box, std::string areaId)
    : myPosition(position), myBox(std::move(box)), myAreaId(std::move(areaId))
{
}

float EdgeOfLayoutNode::xCoordinate() const
{
    const auto& n = myBox->getNode();
    if (myPosition == EdgePosition::LEFT)
        return n.getX();
    if (myPosition == EdgePosition::RIGHT)
        return n.getX() + n.getWidth();
    throw tessel::internal::InvalidState("wrong edge position for axis");
}

float EdgeOfLayoutNode::yCoordinate() const
{
    const auto& n = myBox->getNode();
    if (myPosition == EdgePosition::TOP)
        return n.getY();
    if (myPosition == EdgePosition::BOTTOM)
        return n.getY() + n.getHeight();
    throw tessel::internal::InvalidState("wrong edge position for axis");
}

bool EdgeOfLayoutNode::operator==(const EdgeOfLayoutNode& other) const
{
    return myPosition == other.myPosition && myAreaId == other.myAreaId &&
           (myBox == other.myBox || *myBox == *other.myBox);
}

int32_t EdgeOfLayoutNode::hashCode() const
{
    using namespace tessel::util::internal;
    const uint32_t hash = static_cast<uint32_t>(myPosition) * 961u +
                          static_cast<uint32_t>(hashText(myAreaId)) * 31u + static_cast<uint32_t>(myBox->hashCode());
    return static_cast<int32_t>(hash);
}

std::string EdgeOfLayoutNode::toString() const
{
    return "EdgeOfBox(position: " + data::toString(myPosition) + ", edge: " + edge().toString() +
           ", areaId: " + myAreaId + ")";
}

} // namespace tessel::layout::composition::internal::node::edges
