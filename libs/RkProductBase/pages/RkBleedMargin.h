#pragma once

#include "RkProductBaseExport.h"

// The bleed at the left and right edges (horizontal) and at the top and bottom
// edges (vertical) of a page.
class RKPRODUCTBASE_EXPORT RkBleedMargin
{
public:
    RkBleedMargin(int horizontal = 0, int vertical = 0) : myHorizontal(horizontal), myVertical(vertical) {}
    virtual ~RkBleedMargin() = default;
    RkBleedMargin(const RkBleedMargin&) = default;
    RkBleedMargin& operator=(const RkBleedMargin&) = default;

    int horizontal() const { return myHorizontal; }
    int vertical() const { return myVertical; }
    bool isNull() const { return myHorizontal == 0 && myVertical == 0; }
    bool operator==(const RkBleedMargin& other) const
    {
        return myHorizontal == other.myHorizontal && myVertical == other.myVertical;
    }
    bool operator!=(const RkBleedMargin& other) const { return !(*this == other); }

private:
    int myHorizontal;
    int myVertical;
};
