#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "layout/composition/data/Padding.h"

namespace tessel::layout::composition::data {

// The style family of a layout: how it is arranged or decorated. A closed
// family of six variants; the floats of the decorations compare by bit pattern.
class TESSEL_EXPORT LayoutType
{
public:
    enum class Kind { Default, Salon, RoundCorners, RoundCornersWithInnerBorder, Elegant, CrookedDelight };

    static LayoutType Default() { return LayoutType(Kind::Default); }
    static LayoutType Salon() { return LayoutType(Kind::Salon); }
    static LayoutType RoundCorners(float topLeft, float topRight, float bottomRight, float bottomLeft);
    static LayoutType RoundCornersWithInnerBorder(float topLeft, float topRight, float bottomRight, float bottomLeft,
                                                  float padding, float innerBorderThickness);
    // Fails as an invalid argument on an empty list.
    static LayoutType Elegant(std::vector<Padding> padding);
    static LayoutType CrookedDelight(float angle);

    Kind getKind() const { return myKind; }
    bool isAreaDecoration() const;
    bool isSalonOrElegant() const { return myKind == Kind::Salon || myKind == Kind::Elegant; }

    float getRadiusTopLeft() const { return myValues[0]; }
    float getRadiusTopRight() const { return myValues[1]; }
    float getRadiusBottomRight() const { return myValues[2]; }
    float getRadiusBottomLeft() const { return myValues[3]; }
    float getPadding() const { return myValues[4]; }
    float getInnerBorderThickness() const { return myValues[5]; }
    float getAngle() const { return myValues[0]; }
    const std::vector<Padding>& getPaddings() const { return myPaddings; }

    bool operator==(const LayoutType& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    explicit LayoutType(Kind kind) : myKind(kind) {}

    Kind myKind;
    std::vector<float> myValues;
    std::vector<Padding> myPaddings;
};

} // namespace tessel::layout::composition::data
