#include "layout/editing/edges/Edge.h"

#include "util/Hashing.h"

namespace tessel::layout::composition::internal::node::edges {

using namespace tessel::util::internal;
using data::Axis;

Edge::Edge(PointPtr start, PointPtr end, data::EdgePosition position)
    : myStart(std::move(start)), myEnd(std::move(end)), myPosition(position)
{
}

Axis Edge::axis() const
{
    return myStart->getY() != myEnd->getY() ? Axis::VERTICAL : Axis::HORIZONTAL;
}

float Edge::coordinate() const
{
    return axis() == Axis::VERTICAL ? myStart->getX() : myStart->getY();
}

void Edge::shift(Axis axis, float startDelta, float endDelta) const
{
    if (axis == Axis::VERTICAL) {
        myStart->setY(myStart->getY() + startDelta);
        myEnd->setY(myEnd->getY() + endDelta);
    } else {
        myStart->setX(myStart->getX() + startDelta);
        myEnd->setX(myEnd->getX() + endDelta);
    }
}

bool Edge::operator==(const Edge& other) const
{
    return *myStart == *other.myStart && *myEnd == *other.myEnd && myPosition == other.myPosition;
}

int32_t Edge::hashCode() const
{
    int32_t hash = hashFloatNumber(myStart->getX());
    hash = combine(hash, hashFloatNumber(myStart->getY()));
    hash = combine(hash, hashFloatNumber(myEnd->getX()));
    hash = combine(hash, hashFloatNumber(myEnd->getY()));
    return combine(hash, static_cast<int32_t>(myPosition));
}

std::string Edge::toString() const
{
    return "Edge(start=" + myStart->toString() + ", end=" + myEnd->toString() +
           ", position=" + data::toString(myPosition) + ")";
}

} // namespace tessel::layout::composition::internal::node::edges
