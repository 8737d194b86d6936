#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "background/color/RGBColor.h"

namespace tessel::background::data {

// A background design element and its colour.
class TESSEL_EXPORT DesignColor
{
public:
    DesignColor(const vision::color::RGBColor& rgb, int32_t designElementId)
        : myRgb(rgb), myDesignElementId(designElementId)
    {
    }
    const vision::color::RGBColor& rgb() const { return myRgb; }
    int32_t designElementId() const { return myDesignElementId; }

    bool operator==(const DesignColor& other) const
    {
        return myRgb.equals(other.myRgb) && myDesignElementId == other.myDesignElementId;
    }
    int32_t hashCode() const;
    std::string toString() const;

private:
    vision::color::RGBColor myRgb;
    int32_t myDesignElementId;
};

} // namespace tessel::background::data
