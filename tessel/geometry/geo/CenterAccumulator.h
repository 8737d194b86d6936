#pragma once

#include <optional>

#include "TesselExport.h"
#include "geometry/geo/Coordinate.h"

namespace tessel::internal::geo {

// The geographic centre of coordinates added one by one; gives exactly what
// centerOf gives for the same coordinates in the same order, without walking
// the list again for every new coordinate.
class TESSEL_EXPORT CenterAccumulator
{
public:
    void add(const data::Coordinate& coordinate);
    void clear();
    // Nothing before the first coordinate; the coordinate itself after one.
    std::optional<data::Coordinate> center() const;

private:
    std::optional<data::Coordinate> myFirst;
    double myX = 0.0;
    double myY = 0.0;
    double myZ = 0.0;
    long long myCount = 0;
};

} // namespace tessel::internal::geo
