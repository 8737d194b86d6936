#pragma once

#include <optional>

#include "geometry/Rect.h"
#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::svg {

// Draws the masks of the three mask types.
class TESSEL_EXPORT SVGMaskEngine
{
public:
    SVGMask createRoundedCornersMask(const geometry::Rect& rect, float topLeft, float topRight, float bottomRight,
                                     float bottomLeft) const;
    // The angles come as top, right, bottom, left; the transformation is kept unchanged.
    SVGMask createSkewedEdgesMask(std::optional<AreaTransformation> transformation, float width, float height,
                                  float top, float right, float bottom, float left) const;
    // Shows an outer band of width padding, hides a line of width thickness, shows the inside.
    SVGMask createDecorativeFrameMask(float width, float height, float topLeft, float topRight, float bottomRight,
                                      float bottomLeft, float padding, float thickness) const;
};

} // namespace tessel::layout::composition::svg
