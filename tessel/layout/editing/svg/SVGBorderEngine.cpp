#include "layout/editing/svg/SVGBorderEngine.h"

#include <cmath>

#include "layout/editing/svg/SVGMaskBuilder.h"
#include "layout/editing/svg/SVGPathEngine.h"

namespace tessel::layout::composition::svg {

using geometry::Rect;

namespace {

// max(radius - inset, 0), NaN for NaN.
float reduced(float radius, float inset)
{
    const float r = radius - inset;
    return std::isnan(r) ? r : (r > 0.0f ? r : 0.0f);
}

SVGElementPtr rounded(const Rect& rect, const char* fill, float tl, float tr, float br, float bl, float inset)
{
    return std::make_shared<SVGPath>(SVGPathEngine().createRoundedRectangle(
        rect, fill, reduced(tl, inset), reduced(tr, inset), reduced(br, inset), reduced(bl, inset)));
}

} // namespace

SVGMask SVGBorderEngine::createRoundedCornersBorder(const Rect& rect, float topLeft, float topRight, float bottomRight,
                                                    float bottomLeft, float borderWidth) const
{
    const float b = borderWidth;
    const Rect inner(rect.getLeft() + b, rect.getTop() + b, rect.getWidth() - 2 * b, rect.getHeight() - 2 * b);
    return SVGMaskBuilder()
        .setWidth(rect.getWidth())
        .setHeight(rect.getHeight())
        .setMaskType(std::make_shared<SVGMaskType::RoundedCorners>(topLeft, topRight, bottomRight, bottomLeft))
        .addElement(std::make_shared<SVGPath>(
            SVGPathEngine().createRoundedRectangle(rect, "white", topLeft, topRight, bottomRight, bottomLeft)))
        .addElement(rounded(inner, "black", topLeft, topRight, bottomRight, bottomLeft, b))
        .build();
}

SVGMask SVGBorderEngine::createDecorativeFrameBorder(float width, float height, float topLeft, float topRight,
                                                     float bottomRight, float bottomLeft, float padding,
                                                     float thickness) const
{
    const float p = padding;
    const float q = padding + thickness;
    return SVGMaskBuilder()
        .setWidth(width)
        .setHeight(height)
        .setMaskType(std::make_shared<SVGMaskType::DecorativeFrame>(topLeft, topRight, bottomRight, bottomLeft,
                                                                    padding, thickness))
        .addElement(std::make_shared<SVGPath>(SVGPathEngine().createRoundedRectangle(
            Rect(0, 0, width, height), "white", topLeft, topRight, bottomRight, bottomLeft)))
        .addElement(rounded(Rect(p, p, width - 2 * p, height - 2 * p), "black", topLeft, topRight, bottomRight,
                            bottomLeft, p))
        .addElement(rounded(Rect(q, q, width - 2 * q, height - 2 * q), "white", topLeft, topRight, bottomRight,
                            bottomLeft, q))
        .build();
}

} // namespace tessel::layout::composition::svg
