#include "data/vision/SaliencyRegion.h"

#include "util/Hashing.h"

namespace tessel::data {

using namespace util::internal;

SaliencyRegion::SaliencyRegion(int32_t width, int32_t height, const geometry::Rect& minimumBoundingRect,
                               std::vector<int32_t> cumulativeColumnSums, std::vector<int32_t> cumulativeRowSums)
    : myWidth(width), myHeight(height), myMinimumBoundingRect(minimumBoundingRect),
      myCumulativeColumnSums(std::move(cumulativeColumnSums)), myCumulativeRowSums(std::move(cumulativeRowSums)),
      mySize(width, height)
{
}

bool SaliencyRegion::operator==(const SaliencyRegion& other) const
{
    return myWidth == other.myWidth && myHeight == other.myHeight
        && myMinimumBoundingRect == other.myMinimumBoundingRect
        && myCumulativeColumnSums == other.myCumulativeColumnSums && myCumulativeRowSums == other.myCumulativeRowSums;
}

int32_t SaliencyRegion::hashCode() const
{
    const auto identity = [](int32_t v) { return v; };
    int32_t hash = myWidth;
    hash = combine(hash, myHeight);
    hash = combine(hash, myMinimumBoundingRect.hashCode());
    hash = combine(hash, hashList(myCumulativeColumnSums, identity));
    return combine(hash, hashList(myCumulativeRowSums, identity));
}

std::string SaliencyRegion::toString() const
{
    return "SaliencyRegion(width=" + std::to_string(myWidth) + ", height=" + std::to_string(myHeight)
        + ", minimumBoundingRect= " + myMinimumBoundingRect.toString() + ")";
}

} // namespace tessel::data
