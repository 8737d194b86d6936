#include "layout/editing/svg/SVGMaskEngine.h"

#include "layout/editing/svg/SVGMaskBuilder.h"
#include "layout/editing/svg/SVGPathEngine.h"

namespace tessel::layout::composition::svg {

using geometry::Rect;

SVGMask SVGMaskEngine::createRoundedCornersMask(const Rect& rect, float topLeft, float topRight, float bottomRight,
                                                float bottomLeft) const
{
    return SVGMaskBuilder()
        .setWidth(rect.getWidth())
        .setHeight(rect.getHeight())
        .setMaskType(std::make_shared<SVGMaskType::RoundedCorners>(topLeft, topRight, bottomRight, bottomLeft))
        .addElement(std::make_shared<SVGPath>(
            SVGPathEngine().createRoundedRectangle(rect, "white", topLeft, topRight, bottomRight, bottomLeft)))
        .build();
}

SVGMask SVGMaskEngine::createSkewedEdgesMask(std::optional<AreaTransformation> transformation, float width,
                                             float height, float top, float right, float bottom, float left) const
{
    return SVGMaskBuilder()
        .setWidth(width)
        .setHeight(height)
        .setMaskType(std::make_shared<SVGMaskType::SkewedEdges>(top, left, bottom, right))
        .setTransformation(std::move(transformation))
        .addElement(std::make_shared<SVGPath>(
            SVGPathEngine().createSkewedRectangle("white", width, height, top, right, bottom, left)))
        .build();
}

SVGMask SVGMaskEngine::createDecorativeFrameMask(float width, float height, float topLeft, float topRight,
                                                 float bottomRight, float bottomLeft, float padding,
                                                 float thickness) const
{
    const SVGPathEngine paths;
    const float p = padding;
    const float q = padding + thickness;
    auto rounded = [&](float inset, const char* fill) {
        return std::make_shared<SVGPath>(paths.createRoundedRectangle(
            Rect(inset, inset, width - 2 * inset, height - 2 * inset), fill, topLeft, topRight, bottomRight,
            bottomLeft));
    };
    return SVGMaskBuilder()
        .setWidth(width)
        .setHeight(height)
        .setMaskType(std::make_shared<SVGMaskType::DecorativeFrame>(topLeft, topRight, bottomRight, bottomLeft,
                                                                    padding, thickness))
        .addElement(rounded(0, "white"))
        .addElement(rounded(p, "black"))
        .addElement(rounded(q, "white"))
        .build();
}

} // namespace tessel::layout::composition::svg
