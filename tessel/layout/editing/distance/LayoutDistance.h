#pragma once

#include <vector>

#include "geometry/Rect.h"
#include "geometry/Size.h"
#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/distance/DistanceMeasurement.h"

namespace tessel::layout::composition::internal::distance {

// How different two layouts are, from 0 (alike) upward. Size differences
// weigh 0.7 and position differences 0.3.
class TESSEL_EXPORT LayoutDistance
{
public:
    static constexpr double positionWeight = 0.3;
    static constexpr double sizeWeight = 0.7;

    static const LayoutDistance& instance();

    // Over the node trees of the two layouts.
    double calculate(const data::AutoLayout& layoutA, const data::AutoLayout& layoutB,
                     DistanceMeasurement measurement) const;
    // Over the two layouts' node trees; the areas are the roots' direct children.
    // IMAGE fails when the area counts differ or an id of a lacks in b.
    double calculate(const composition::node::LayoutNode& a, const composition::node::LayoutNode& b,
                     DistanceMeasurement measurement) const;
    // The mean distance of greedily paired rectangles, each clamped to [0, 1].
    // Lists of different lengths are as different as can be: 1.0.
    double placeholderDistance(const std::vector<geometry::Rect>& a, const std::vector<geometry::Rect>& b) const;

    static bool isWithinTolerance(float value, float target, float tolerance);
    static geometry::Rect toRect(const composition::node::LayoutNode& node) { return node.toRect(); }
    static geometry::Size toSize(const geometry::Rect& rect);

private:
    LayoutDistance() = default;
};

} // namespace tessel::layout::composition::internal::distance
