#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TesselExport.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel {

class SVGMaskType;
using SVGMaskTypePtr = std::shared_ptr<const SVGMaskType>;

// The shape a mask was drawn as, with the values it was drawn from. A closed
// set of three kinds; mask types compare by identity.
class TESSEL_EXPORT SVGMaskType
{
public:
    enum class Kind { ROUNDED_CORNERS, DECORATIVE_FRAME, SKEWED_EDGES };

    virtual ~SVGMaskType();
    virtual Kind kind() const = 0;
    // <maskType type="keyword" d="fields" />
    virtual std::string toSVGTagString() const = 0;

    // Reads the first mask type element of a whole document.
    static SVGMaskTypePtr fromString(std::string_view text);

    class RoundedCorners;
    class DecorativeFrame;
    class SkewedEdges;

protected:
    SVGMaskType() = default;
};

class TESSEL_EXPORT SVGMaskType::RoundedCorners : public SVGMaskType
{
public:
    RoundedCorners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : myTopLeft(topLeft), myTopRight(topRight), myBottomRight(bottomRight), myBottomLeft(bottomLeft)
    {
    }
    float getTopLeft() const { return myTopLeft; }
    float getTopRight() const { return myTopRight; }
    float getBottomRight() const { return myBottomRight; }
    float getBottomLeft() const { return myBottomLeft; }
    Kind kind() const override { return Kind::ROUNDED_CORNERS; }
    std::string toSVGTagString() const override;

private:
    float myTopLeft, myTopRight, myBottomRight, myBottomLeft;
};

class TESSEL_EXPORT SVGMaskType::DecorativeFrame : public SVGMaskType
{
public:
    DecorativeFrame(float topLeft, float topRight, float bottomRight, float bottomLeft, float padding, float thickness)
        : myTopLeft(topLeft), myTopRight(topRight), myBottomRight(bottomRight), myBottomLeft(bottomLeft),
          myPadding(padding), myThickness(thickness)
    {
    }
    float getTopLeft() const { return myTopLeft; }
    float getTopRight() const { return myTopRight; }
    float getBottomRight() const { return myBottomRight; }
    float getBottomLeft() const { return myBottomLeft; }
    float getPadding() const { return myPadding; }
    float getThickness() const { return myThickness; }
    Kind kind() const override { return Kind::DECORATIVE_FRAME; }
    std::string toSVGTagString() const override;

private:
    float myTopLeft, myTopRight, myBottomRight, myBottomLeft, myPadding, myThickness;
};

// Tilt of each edge in degrees, fields in the order top, left, bottom, right.
class TESSEL_EXPORT SVGMaskType::SkewedEdges : public SVGMaskType
{
public:
    SkewedEdges(float top, float left, float bottom, float right)
        : myTop(top), myLeft(left), myBottom(bottom), myRight(right)
    {
    }
    float getTop() const { return myTop; }
    float getLeft() const { return myLeft; }
    float getBottom() const { return myBottom; }
    float getRight() const { return myRight; }
    Kind kind() const override { return Kind::SKEWED_EDGES; }
    std::string toSVGTagString() const override;

private:
    float myTop, myLeft, myBottom, myRight;
};

// The tilt of one edge of a skewed-edges mask type; 0 for any other kind and
// for no mask type.
TESSEL_EXPORT float skewAngle(const SVGMaskType* maskType, layout::composition::data::EdgePosition edge);

} // namespace tessel
