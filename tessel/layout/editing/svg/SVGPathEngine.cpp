#include "layout/editing/svg/SVGPathEngine.h"

#include <cmath>
#include <limits>

#include "layout/editing/svg/SVGPathBuilder.h"

namespace tessel::layout::composition::svg {

float minOrNaN(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<float>::quiet_NaN();
    return a < b ? a : b;
}

SVGPath SVGPathEngine::createRoundedRectangle(const geometry::Rect& rect, std::optional<std::string> fill,
                                              float topLeft, float topRight, float bottomRight, float bottomLeft) const
{
    const float x = rect.getLeft();
    const float y = rect.getTop();
    const float w = rect.getWidth();
    const float h = rect.getHeight();
    const float half = minOrNaN(w * 0.5f, h * 0.5f);
    const float tl = minOrNaN(topLeft, half);
    const float tr = minOrNaN(topRight, half);
    const float br = minOrNaN(bottomRight, half);
    const float bl = minOrNaN(bottomLeft, half);
    SVGPathBuilder builder;
    builder.moveTo(x + tl, y)
        .lineTo(x + w - tr, y)
        .ellipticalArc(tr, tr, 0, false, true, x + w, y + tr)
        .lineTo(x + w, y + h - br)
        .ellipticalArc(br, br, 0, false, true, x + w - br, y + h)
        .lineTo(x + bl, y + h)
        .ellipticalArc(bl, bl, 0, false, true, x, y + h - bl)
        .lineTo(x, y + tl)
        .ellipticalArc(tl, tl, 0, false, true, x + tl, y)
        .closePath();
    if (fill)
        builder.setFill(std::move(fill));
    return builder.build();
}

SVGPath SVGPathEngine::createSkewedRectangle(std::optional<std::string> fill, float width, float height, float top,
                                             float right, float bottom, float left) const
{
    const float k = 0.017453292f;
    const float tT = std::tan(top * k) * width;
    const float tB = std::tan(bottom * k) * width;
    const float tR = std::tan(right * k) * height;
    const float tL = std::tan(left * k) * height;
    SVGPathBuilder builder;
    builder.moveTo(left > 0 ? tL : 0.0f, top < 0 ? -tT : 0.0f)
        .lineTo(right > 0 ? width - tR : width, top > 0 ? tT : 0.0f)
        .lineTo(right < 0 ? width + tR : width, bottom > 0 ? height - tB : height)
        .lineTo(left < 0 ? -tL : 0.0f, bottom < 0 ? height + tB : height)
        .closePath();
    if (fill)
        builder.setFill(std::move(fill));
    return builder.build();
}

SVGPath SVGPathEngine::createChamferedRectangle(const geometry::Rect& rect, float cut) const
{
    const float x = rect.getLeft();
    const float y = rect.getTop();
    const float w = rect.getWidth();
    const float h = rect.getHeight();
    const float c = minOrNaN(minOrNaN(w * 0.5f, h * 0.5f), cut);
    return SVGPathBuilder()
        .moveTo(x + c, y)
        .lineTo(x + w - c, y)
        .lineTo(x + w, y + c)
        .lineTo(x + w, y + h - c)
        .lineTo(x + w - c, y + h)
        .lineTo(x + c, y + h)
        .lineTo(x, y + h - c)
        .lineTo(x, y + c)
        .closePath()
        .build();
}

} // namespace tessel::layout::composition::svg
