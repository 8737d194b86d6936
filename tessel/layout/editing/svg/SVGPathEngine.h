#pragma once

#include <optional>
#include <string>

#include "geometry/Rect.h"
#include "layout/editing/svg/SVGPath.h"

namespace tessel::layout::composition::svg {

// Draws the basic outlines of shaped pictures as paths.
class TESSEL_EXPORT SVGPathEngine
{
public:
    // Clockwise from the top-left corner; each radius at most half the shorter side.
    SVGPath createRoundedRectangle(const geometry::Rect& rect, std::optional<std::string> fill, float topLeft,
                                   float topRight, float bottomRight, float bottomLeft) const;
    // A quadrilateral in (0, 0)-(width, height) whose edges are tilted by the
    // angles in degrees; a tilt only ever moves a corner inwards.
    SVGPath createSkewedRectangle(std::optional<std::string> fill, float width, float height, float top, float right,
                                  float bottom, float left) const;
    // A rectangle with its corners cut off, without fill.
    SVGPath createChamferedRectangle(const geometry::Rect& rect, float cut) const;
};

// The smaller of two floats, NaN as soon as one of them is NaN.
TESSEL_EXPORT float minOrNaN(float a, float b);

} // namespace tessel::layout::composition::svg
