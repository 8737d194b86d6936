#pragma once

#include "geometry/Rect.h"
#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::svg {

// Draws masks that show only a band along the edge; the inner corners share
// their centres with the outer ones.
class TESSEL_EXPORT SVGBorderEngine
{
public:
    SVGMask createRoundedCornersBorder(const geometry::Rect& rect, float topLeft, float topRight, float bottomRight,
                                       float bottomLeft, float borderWidth) const;
    SVGMask createDecorativeFrameBorder(float width, float height, float topLeft, float topRight, float bottomRight,
                                        float bottomLeft, float padding, float thickness) const;
};

} // namespace tessel::layout::composition::svg
