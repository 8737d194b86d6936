#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::vision::opencv {

// The smallest and largest element of a matrix and where they are (x the
// column, y the row).
class TESSEL_EXPORT MinMaxLocResult
{
public:
    MinMaxLocResult(double minVal, double maxVal, double minLocX, double minLocY, double maxLocX, double maxLocY)
        : myMinVal(minVal), myMaxVal(maxVal), myMinLocX(minLocX), myMinLocY(minLocY), myMaxLocX(maxLocX),
          myMaxLocY(maxLocY)
    {
    }
    double minVal() const { return myMinVal; }
    double maxVal() const { return myMaxVal; }
    double minLocX() const { return myMinLocX; }
    double minLocY() const { return myMinLocY; }
    double maxLocX() const { return myMaxLocX; }
    double maxLocY() const { return myMaxLocY; }

    // Numeric equality of every field (NaN never equal); a record equals itself.
    bool operator==(const MinMaxLocResult& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    double myMinVal, myMaxVal, myMinLocX, myMinLocY, myMaxLocX, myMaxLocY;
};

} // namespace tessel::vision::opencv
