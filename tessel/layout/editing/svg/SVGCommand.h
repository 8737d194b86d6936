#pragma once

#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::svg {

class SVGCommand;
using SVGCommandPtr = std::shared_ptr<const SVGCommand>;

// One command of a path's "d" attribute; a closed set of ten kinds. Commands
// equal only themselves, except the close-path command, which is one shared
// value.
class TESSEL_EXPORT SVGCommand
{
public:
    enum class Kind {
        MOVE_TO,
        LINE_TO,
        HORIZONTAL_LINE_TO,
        VERTICAL_LINE_TO,
        CUBIC_BEZIER_TO,
        SMOOTH_CUBIC_BEZIER_TO,
        QUADRATIC_BEZIER_TO,
        SMOOTH_QUADRATIC_BEZIER_TO,
        ELLIPTICAL_ARC,
        CLOSE_PATH
    };

    virtual ~SVGCommand();
    virtual Kind kind() const = 0;
    // The command's text inside a path's "d" attribute.
    virtual std::string toSvgString() const = 0;
    virtual std::string toString() const = 0;
    // A new command of the same kind with the horizontal fields times sx and
    // the vertical ones times sy.
    virtual SVGCommandPtr scaled(float sx, float sy) const = 0;

    bool equals(const SVGCommand& other) const;

    class MoveTo;
    class LineTo;
    class HorizontalLineTo;
    class VerticalLineTo;
    class CubicBezierTo;
    class SmoothCubicBezierTo;
    class QuadraticBezierTo;
    class SmoothQuadraticBezierTo;
    class EllipticalArc;
    class ClosePath;

protected:
    SVGCommand() = default;
};

class TESSEL_EXPORT SVGCommand::MoveTo : public SVGCommand
{
public:
    MoveTo(float x, float y) : myX(x), myY(y) {}
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::MOVE_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX, myY;
};

class TESSEL_EXPORT SVGCommand::LineTo : public SVGCommand
{
public:
    LineTo(float x, float y) : myX(x), myY(y) {}
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::LINE_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX, myY;
};

class TESSEL_EXPORT SVGCommand::HorizontalLineTo : public SVGCommand
{
public:
    explicit HorizontalLineTo(float x) : myX(x) {}
    float getX() const { return myX; }
    Kind kind() const override { return Kind::HORIZONTAL_LINE_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX;
};

class TESSEL_EXPORT SVGCommand::VerticalLineTo : public SVGCommand
{
public:
    explicit VerticalLineTo(float y) : myY(y) {}
    float getY() const { return myY; }
    Kind kind() const override { return Kind::VERTICAL_LINE_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myY;
};

class TESSEL_EXPORT SVGCommand::CubicBezierTo : public SVGCommand
{
public:
    CubicBezierTo(float x1, float y1, float x2, float y2, float x, float y)
        : myX1(x1), myY1(y1), myX2(x2), myY2(y2), myX(x), myY(y)
    {
    }
    float getX1() const { return myX1; }
    float getY1() const { return myY1; }
    float getX2() const { return myX2; }
    float getY2() const { return myY2; }
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::CUBIC_BEZIER_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX1, myY1, myX2, myY2, myX, myY;
};

class TESSEL_EXPORT SVGCommand::SmoothCubicBezierTo : public SVGCommand
{
public:
    SmoothCubicBezierTo(float x2, float y2, float x, float y) : myX2(x2), myY2(y2), myX(x), myY(y) {}
    float getX2() const { return myX2; }
    float getY2() const { return myY2; }
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::SMOOTH_CUBIC_BEZIER_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX2, myY2, myX, myY;
};

class TESSEL_EXPORT SVGCommand::QuadraticBezierTo : public SVGCommand
{
public:
    QuadraticBezierTo(float controlX, float controlY, float x, float y)
        : myControlX(controlX), myControlY(controlY), myX(x), myY(y)
    {
    }
    float getControlX() const { return myControlX; }
    float getControlY() const { return myControlY; }
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::QUADRATIC_BEZIER_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myControlX, myControlY, myX, myY;
};

class TESSEL_EXPORT SVGCommand::SmoothQuadraticBezierTo : public SVGCommand
{
public:
    SmoothQuadraticBezierTo(float x, float y) : myX(x), myY(y) {}
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::SMOOTH_QUADRATIC_BEZIER_TO; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myX, myY;
};

class TESSEL_EXPORT SVGCommand::EllipticalArc : public SVGCommand
{
public:
    EllipticalArc(float rx, float ry, float xAxisRotation, bool largeArcFlag, bool sweepFlag, float x, float y)
        : myRx(rx), myRy(ry), myXAxisRotation(xAxisRotation), myLargeArcFlag(largeArcFlag), mySweepFlag(sweepFlag),
          myX(x), myY(y)
    {
    }
    float getRx() const { return myRx; }
    float getRy() const { return myRy; }
    float getXAxisRotation() const { return myXAxisRotation; }
    bool getLargeArcFlag() const { return myLargeArcFlag; }
    bool getSweepFlag() const { return mySweepFlag; }
    float getX() const { return myX; }
    float getY() const { return myY; }
    Kind kind() const override { return Kind::ELLIPTICAL_ARC; }
    std::string toSvgString() const override;
    std::string toString() const override;
    SVGCommandPtr scaled(float sx, float sy) const override;

private:
    float myRx, myRy, myXAxisRotation;
    bool myLargeArcFlag, mySweepFlag;
    float myX, myY;
};

class TESSEL_EXPORT SVGCommand::ClosePath : public SVGCommand
{
public:
    // The one shared value, made on first use.
    static SVGCommandPtr instance();
    Kind kind() const override { return Kind::CLOSE_PATH; }
    std::string toSvgString() const override { return "Z"; }
    std::string toString() const override { return "ClosePath"; }
    SVGCommandPtr scaled(float sx, float sy) const override;

    ClosePath() = default;
};

using MoveTo = SVGCommand::MoveTo;
using LineTo = SVGCommand::LineTo;
using HorizontalLineTo = SVGCommand::HorizontalLineTo;
using VerticalLineTo = SVGCommand::VerticalLineTo;
using CubicBezierTo = SVGCommand::CubicBezierTo;
using SmoothCubicBezierTo = SVGCommand::SmoothCubicBezierTo;
using QuadraticBezierTo = SVGCommand::QuadraticBezierTo;
using SmoothQuadraticBezierTo = SVGCommand::SmoothQuadraticBezierTo;
using EllipticalArc = SVGCommand::EllipticalArc;
using ClosePath = SVGCommand::ClosePath;

} // namespace tessel::layout::composition::svg
