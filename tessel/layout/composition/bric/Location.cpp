#include "layout/composition/bric/Location.h"

namespace tessel::layout::composition::bric {

Location::Location(bool l, bool r, bool t, bool b, int32_t depth, int32_t v, int32_t h)
    : myIsLeftMost(l), myIsRightMost(r), myIsTopMost(t), myIsBottomMost(b), myDepth(depth), myVerticalSplitCount(v),
      myHorizontalSplitCount(h)
{
}

LocationPtr Location::firstChildLocation(BricSplit split) const
{
    if (split == BricSplit::V)
        return std::make_shared<Location>(myIsLeftMost, false, myIsTopMost, myIsBottomMost, myDepth + 1,
                                          myVerticalSplitCount + 1, myHorizontalSplitCount);
    return std::make_shared<Location>(myIsLeftMost, myIsRightMost, myIsTopMost, false, myDepth + 1,
                                      myVerticalSplitCount, myHorizontalSplitCount + 1);
}

LocationPtr Location::secondChildLocation(BricSplit split) const
{
    if (split == BricSplit::V)
        return std::make_shared<Location>(false, myIsRightMost, myIsTopMost, myIsBottomMost, myDepth + 1,
                                          myVerticalSplitCount + 1, myHorizontalSplitCount);
    return std::make_shared<Location>(myIsLeftMost, myIsRightMost, false, myIsBottomMost, myDepth + 1,
                                      myVerticalSplitCount, myHorizontalSplitCount + 1);
}

bool Location::touchesOuterEdge(BricSplit split, bool enabled) const
{
    if (!enabled || isCorner())
        return true;
    if (split == BricSplit::V)
        return myIsLeftMost || myIsRightMost;
    return myIsTopMost || myIsBottomMost;
}

bool Location::isAt(data::LayoutPosition position) const
{
    using P = data::LayoutPosition;
    switch (position) {
    case P::TOP_LEFT:
        return myIsTopMost && myIsLeftMost;
    case P::TOP_RIGHT:
        return myIsTopMost && myIsRightMost;
    case P::BOTTOM_LEFT:
        return myIsBottomMost && myIsLeftMost;
    case P::BOTTOM_RIGHT:
        return myIsBottomMost && myIsRightMost;
    default:
        return false;
    }
}

std::string Location::toString() const
{
    auto b = [](bool v) { return v ? "true" : "false"; };
    return std::string("Location(isLeftMost=") + b(myIsLeftMost) + ", isRightMost=" + b(myIsRightMost) +
           ", isTopMost=" + b(myIsTopMost) + ", isBottomMost=" + b(myIsBottomMost) +
           ", depth=" + std::to_string(myDepth) + ", isCorner=" + b(isCorner()) + ")";
}

} // namespace tessel::layout::composition::bric
