#pragma once

#include <utility>
#include <vector>

#include "layout/composition/bric/BricItem.h"

namespace tessel::layout::composition::bric::generator {

// Picks items for leaves from a free list sorted by ascending aspect ratio;
// a picked item takes every entry of its layout item with it.
class TESSEL_EXPORT TreeGeneratorUtil
{
public:
    // The entry equal to the target, else the next larger, else the last.
    static BricItemPtr findImg(std::vector<BricItemPtr>& free, float target);
    // The pair of different layout items whose combination comes nearest the target; smaller ratio first.
    static std::pair<BricItemPtr, BricItemPtr> findImgPair(std::vector<BricItemPtr>& free, float target,
                                                           BricSplit split);
    // The float total order: -0 before +0, NaN after every number and equal to itself.
    static int compareTotal(float a, float b);
    static void removeUniqueId(std::vector<BricItemPtr>& free, int32_t uniqueId);
};

} // namespace tessel::layout::composition::bric::generator
