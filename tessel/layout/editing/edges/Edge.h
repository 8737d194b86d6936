#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/MutablePointF.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::internal::node::edges {

using PointPtr = std::shared_ptr<geometry::MutablePointF>;

// One straight side of an area between two end points, start being the end
// with the smaller coordinate along the side. The points are shared with the
// neighbouring sides of the same box: moving one moves both.
class TESSEL_EXPORT Edge
{
public:
    Edge(PointPtr start, PointPtr end, data::EdgePosition position);

    geometry::MutablePointF& getStart() const { return *myStart; }
    geometry::MutablePointF& getEnd() const { return *myEnd; }
    const PointPtr& startPoint() const { return myStart; }
    const PointPtr& endPoint() const { return myEnd; }
    data::EdgePosition getPosition() const { return myPosition; }

    // VERTICAL when the two ends differ in y (a NaN counts as different).
    data::Axis axis() const;
    // x of a vertical side, y of a horizontal one.
    float coordinate() const;
    // Moves the two ends along the side's own direction.
    void shift(data::Axis axis, float startDelta, float endDelta) const;

    bool operator==(const Edge& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    PointPtr myStart;
    PointPtr myEnd;
    data::EdgePosition myPosition;
};

} // namespace tessel::layout::composition::internal::node::edges
