#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "layout/composition/data/EdgeDistances.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

class TESSEL_EXPORT SafetyPadding : public EdgeDistances
{
public:
    SafetyPadding(float left, float top, float right, float bottom)
        : EdgeDistances(left, top, right, bottom)
    {
    }
    SafetyPadding(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : SafetyPadding(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                        static_cast<float>(bottom))
    {
    }

    static const SafetyPadding ZERO;

    // The largest side; a NaN side makes it NaN.
    float largestSide() const;

    bool operator==(const SafetyPadding& other) const { return sameSides(other); }
    std::string toString() const { return sidesText("SafetyPadding"); }
};

} // namespace tessel::layout::composition::data
