#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

namespace tessel::data {

// The salient area of a saliency map: the box around the salient pixels and
// the cumulative saliency mass along both axes.
class TESSEL_EXPORT SaliencyRegion
{
public:
    SaliencyRegion(int32_t width, int32_t height, const geometry::Rect& minimumBoundingRect,
                   std::vector<int32_t> cumulativeColumnSums, std::vector<int32_t> cumulativeRowSums);

    int32_t width() const { return myWidth; }
    int32_t height() const { return myHeight; }
    const geometry::Rect& minimumBoundingRect() const { return myMinimumBoundingRect; }
    const std::vector<int32_t>& cumulativeColumnSums() const { return myCumulativeColumnSums; }
    const std::vector<int32_t>& cumulativeRowSums() const { return myCumulativeRowSums; }
    const geometry::Size& size() const { return mySize; }

    bool operator==(const SaliencyRegion& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    int32_t myWidth;
    int32_t myHeight;
    geometry::Rect myMinimumBoundingRect;
    std::vector<int32_t> myCumulativeColumnSums;
    std::vector<int32_t> myCumulativeRowSums;
    geometry::Size mySize;
};

using SaliencyRegionPtr = std::shared_ptr<const SaliencyRegion>;

} // namespace tessel::data
