#pragma once

#include "RkProductPropertiesExport.h"

// Couples the tilt of a target page to that of a source page, times a factor.
class RKPRODUCTPROPERTIES_EXPORT RkPageTiltRedirect
{
public:
    RkPageTiltRedirect() = default;
    RkPageTiltRedirect(int sourcePageNr, int targetPageNr, int angleInvert)
        : mySourcePageNr(sourcePageNr), myTargetPageNr(targetPageNr), myAngleInvert(angleInvert)
    {
    }

    int sourcePageNr() const { return mySourcePageNr; }
    int targetPageNr() const { return myTargetPageNr; }
    int angleInvert() const { return myAngleInvert; }
    bool operator==(const RkPageTiltRedirect& other) const
    {
        return mySourcePageNr == other.mySourcePageNr && myTargetPageNr == other.myTargetPageNr
            && myAngleInvert == other.myAngleInvert;
    }

private:
    int mySourcePageNr = 0;
    int myTargetPageNr = 0;
    int myAngleInvert = 0;
};
