#include "layout/editing/svg/SVGPathBuilder.h"

namespace tessel::layout::composition::svg {

SVGPathBuilder& SVGPathBuilder::moveTo(float x, float y)
{
    myCommands.push_back(std::make_shared<MoveTo>(x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::lineTo(float x, float y)
{
    myCommands.push_back(std::make_shared<LineTo>(x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::horizontalLineTo(float x)
{
    myCommands.push_back(std::make_shared<HorizontalLineTo>(x));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::verticalLineTo(float y)
{
    myCommands.push_back(std::make_shared<VerticalLineTo>(y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::cubicBezierTo(float x1, float y1, float x2, float y2, float x, float y)
{
    myCommands.push_back(std::make_shared<CubicBezierTo>(x1, y1, x2, y2, x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::smoothCubicBezierTo(float x2, float y2, float x, float y)
{
    myCommands.push_back(std::make_shared<SmoothCubicBezierTo>(x2, y2, x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::quadraticBezierTo(float controlX, float controlY, float x, float y)
{
    myCommands.push_back(std::make_shared<QuadraticBezierTo>(controlX, controlY, x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::smoothQuadraticBezierTo(float x, float y)
{
    myCommands.push_back(std::make_shared<SmoothQuadraticBezierTo>(x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::ellipticalArc(float rx, float ry, float xAxisRotation, bool largeArcFlag,
                                              bool sweepFlag, float x, float y)
{
    myCommands.push_back(std::make_shared<EllipticalArc>(rx, ry, xAxisRotation, largeArcFlag, sweepFlag, x, y));
    return *this;
}

SVGPathBuilder& SVGPathBuilder::closePath()
{
    myCommands.push_back(ClosePath::instance());
    return *this;
}

SVGPathBuilder& SVGPathBuilder::setFill(std::optional<std::string> fill)
{
    myFill = std::move(fill);
    return *this;
}

SVGPath SVGPathBuilder::build()
{
    return SVGPath(std::move(myCommands), std::move(myFill));
}

} // namespace tessel::layout::composition::svg
