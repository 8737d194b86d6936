#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "layout/composition/bric/BricSplit.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::bric {

// Where a block lies relative to the outer edges of the tree. Immutable; copies of nodes share it.
class TESSEL_EXPORT Location
{
public:
    Location() = default;
    Location(bool isLeftMost, bool isRightMost, bool isTopMost, bool isBottomMost, int32_t depth,
             int32_t verticalSplitCount, int32_t horizontalSplitCount);

    bool isLeftMost() const { return myIsLeftMost; }
    bool isRightMost() const { return myIsRightMost; }
    bool isTopMost() const { return myIsTopMost; }
    bool isBottomMost() const { return myIsBottomMost; }
    int32_t getDepth() const { return myDepth; }
    int32_t getVerticalSplitCount() const { return myVerticalSplitCount; }
    int32_t getHorizontalSplitCount() const { return myHorizontalSplitCount; }
    bool isCorner() const
    {
        return (myIsLeftMost && (myIsTopMost || myIsBottomMost)) || (myIsRightMost && (myIsTopMost || myIsBottomMost));
    }

    std::shared_ptr<const Location> firstChildLocation(BricSplit split) const;
    std::shared_ptr<const Location> secondChildLocation(BricSplit split) const;
    bool touchesOuterEdge(BricSplit split, bool enabled) const;
    bool isAt(data::LayoutPosition position) const;
    std::string toString() const;

private:
    bool myIsLeftMost = true;
    bool myIsRightMost = true;
    bool myIsTopMost = true;
    bool myIsBottomMost = true;
    int32_t myDepth = 0;
    int32_t myVerticalSplitCount = 0;
    int32_t myHorizontalSplitCount = 0;
};

using LocationPtr = std::shared_ptr<const Location>;

} // namespace tessel::layout::composition::bric
