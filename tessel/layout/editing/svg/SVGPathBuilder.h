#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/editing/svg/SVGPath.h"

namespace tessel::layout::composition::svg {

// Appends path commands one by one; used once, up to build.
class TESSEL_EXPORT SVGPathBuilder
{
public:
    SVGPathBuilder& moveTo(float x, float y);
    SVGPathBuilder& lineTo(float x, float y);
    SVGPathBuilder& horizontalLineTo(float x);
    SVGPathBuilder& verticalLineTo(float y);
    SVGPathBuilder& cubicBezierTo(float x1, float y1, float x2, float y2, float x, float y);
    SVGPathBuilder& smoothCubicBezierTo(float x2, float y2, float x, float y);
    SVGPathBuilder& quadraticBezierTo(float controlX, float controlY, float x, float y);
    SVGPathBuilder& smoothQuadraticBezierTo(float x, float y);
    SVGPathBuilder& ellipticalArc(float rx, float ry, float xAxisRotation, bool largeArcFlag, bool sweepFlag, float x,
                                  float y);
    SVGPathBuilder& closePath();
    SVGPathBuilder& setFill(std::optional<std::string> fill);
    // Hands the command list over; the builder is not used afterwards.
    SVGPath build();

private:
    std::vector<SVGCommandPtr> myCommands;
    std::optional<std::string> myFill;
};

} // namespace tessel::layout::composition::svg
