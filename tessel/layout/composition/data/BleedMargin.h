#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "layout/composition/data/EdgeDistances.h"
#include "geometry/Offset.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

class TESSEL_EXPORT BleedMargin : public EdgeDistances
{
public:
    BleedMargin(float left, float top, float right, float bottom)
        : EdgeDistances(left, top, right, bottom), mySize(left + right, top + bottom)
    {
    }
    BleedMargin(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : BleedMargin(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom))
    {
    }

    static const BleedMargin ZERO;

    geometry::Offset offset() const { return geometry::Offset(myLeft, myTop); }
    // Width left + right, height top + bottom.
    const geometry::Size& getSize() const { return mySize; }

    bool operator==(const BleedMargin& other) const { return sameSides(other); }
    std::string toString() const { return sidesText("BleedMargin"); }

private:
    geometry::Size mySize;
};

} // namespace tessel::layout::composition::data
