#include "layout/editing/svg/SVGCommand.h"

#include <cstdio>

#include "util/NumberText.h"

namespace tessel::layout::composition::svg {

using tessel::util::internal::floatText;

namespace {

std::string flag(bool value)
{
    return value ? "1" : "0";
}

// The commands without a debugging text of their own name their kind and
// their identity.
std::string generic(const char* kind, const void* self)
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", self);
    return std::string(kind) + "@" + address;
}

} // namespace

SVGCommand::~SVGCommand() = default;

bool SVGCommand::equals(const SVGCommand& other) const
{
    return this == &other || (kind() == Kind::CLOSE_PATH && other.kind() == Kind::CLOSE_PATH);
}

std::string MoveTo::toSvgString() const
{
    return "M " + floatText(myX) + " " + floatText(myY);
}
std::string MoveTo::toString() const
{
    return "MoveTo(x: " + floatText(myX) + ", y:" + floatText(myY) + ")";
}
SVGCommandPtr MoveTo::scaled(float sx, float sy) const
{
    return std::make_shared<MoveTo>(myX * sx, myY * sy);
}

std::string LineTo::toSvgString() const
{
    return "L " + floatText(myX) + " " + floatText(myY);
}
std::string LineTo::toString() const
{
    return "LineTo(x: " + floatText(myX) + ", y:" + floatText(myY) + ")";
}
SVGCommandPtr LineTo::scaled(float sx, float sy) const
{
    return std::make_shared<LineTo>(myX * sx, myY * sy);
}

std::string HorizontalLineTo::toSvgString() const
{
    return "H " + floatText(myX);
}
std::string HorizontalLineTo::toString() const
{
    return "HorizontalLineTo(x:" + floatText(myX) + ")";
}
SVGCommandPtr HorizontalLineTo::scaled(float sx, float) const
{
    return std::make_shared<HorizontalLineTo>(myX * sx);
}

std::string VerticalLineTo::toSvgString() const
{
    return "V " + floatText(myY);
}
std::string VerticalLineTo::toString() const
{
    return "VerticalLineTo(y:" + floatText(myY) + ")";
}
SVGCommandPtr VerticalLineTo::scaled(float, float sy) const
{
    return std::make_shared<VerticalLineTo>(myY * sy);
}

std::string CubicBezierTo::toSvgString() const
{
    return "C " + floatText(myX1) + " " + floatText(myY1) + ", " + floatText(myX2) + " " + floatText(myY2) + ", " +
           floatText(myX) + " " + floatText(myY);
}
std::string CubicBezierTo::toString() const
{
    return "CubicBezierTo(x1:" + floatText(myX1) + ", y1:" + floatText(myY1) + ", x2:" + floatText(myX2) +
           ", y2:" + floatText(myY2) + ",x:" + floatText(myX) + ",y:" + floatText(myY) + ")";
}
SVGCommandPtr CubicBezierTo::scaled(float sx, float sy) const
{
    return std::make_shared<CubicBezierTo>(myX1 * sx, myY1 * sy, myX2 * sx, myY2 * sy, myX * sx, myY * sy);
}

std::string SmoothCubicBezierTo::toSvgString() const
{
    return "S " + floatText(myX2) + " " + floatText(myY2) + ", " + floatText(myX) + " " + floatText(myY);
}
std::string SmoothCubicBezierTo::toString() const
{
    return "SmoothCubicBezierTo(x:" + floatText(myX) + ",y:" + floatText(myY) + ",x2:" + floatText(myX2) +
           ",y2:" + floatText(myY2) + ")";
}
SVGCommandPtr SmoothCubicBezierTo::scaled(float sx, float sy) const
{
    return std::make_shared<SmoothCubicBezierTo>(myX2 * sx, myY2 * sy, myX * sx, myY * sy);
}

std::string QuadraticBezierTo::toSvgString() const
{
    return "Q " + floatText(myControlX) + " " + floatText(myControlY) + ", " + floatText(myX) + " " + floatText(myY);
}
std::string QuadraticBezierTo::toString() const
{
    return generic("QuadraticBezierTo", this);
}
SVGCommandPtr QuadraticBezierTo::scaled(float sx, float sy) const
{
    return std::make_shared<QuadraticBezierTo>(myControlX * sx, myControlY * sy, myX * sx, myY * sy);
}

std::string SmoothQuadraticBezierTo::toSvgString() const
{
    return "T " + floatText(myX) + " " + floatText(myY);
}
std::string SmoothQuadraticBezierTo::toString() const
{
    return generic("SmoothQuadraticBezierTo", this);
}
SVGCommandPtr SmoothQuadraticBezierTo::scaled(float sx, float sy) const
{
    return std::make_shared<SmoothQuadraticBezierTo>(myX * sx, myY * sy);
}

std::string EllipticalArc::toSvgString() const
{
    return "A " + floatText(myRx) + " " + floatText(myRy) + " " + floatText(myXAxisRotation) + " " +
           flag(myLargeArcFlag) + " " + flag(mySweepFlag) + " " + floatText(myX) + " " + floatText(myY);
}
std::string EllipticalArc::toString() const
{
    return generic("EllipticalArc", this);
}
SVGCommandPtr EllipticalArc::scaled(float sx, float sy) const
{
    return std::make_shared<EllipticalArc>(myRx * sx, myRy * sy, myXAxisRotation, myLargeArcFlag, mySweepFlag,
                                           myX * sx, myY * sy);
}

SVGCommandPtr ClosePath::instance()
{
    static const SVGCommandPtr shared = std::make_shared<ClosePath>();
    return shared;
}
SVGCommandPtr ClosePath::scaled(float, float) const
{
    return instance();
}

} // namespace tessel::layout::composition::svg
