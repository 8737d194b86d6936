#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "layout/composition/data/EdgeDistances.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

class TESSEL_EXPORT Padding : public EdgeDistances
{
public:
    Padding(float left, float top, float right, float bottom)
        : EdgeDistances(left, top, right, bottom)
    {
    }
    explicit Padding(float all) : Padding(all, all, all, all) {}

    static const Padding ZERO;

    // Each side this minus other; no clamping.
    Padding minus(const Padding& other) const;
    // Each side this plus other, below zero taken as zero (NaN stays NaN).
    Padding plus(const Padding& other) const;
    Padding times(float factor) const;
    geometry::Offset offset() const { return geometry::Offset(myLeft, myTop); }

    bool operator==(const Padding& other) const { return sameSides(other); }
    std::string toString() const { return sidesText("Padding"); }
};

} // namespace tessel::layout::composition::data
