#include "layout/composition/bric/generator/TreeGeneratorUtil.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/IndexOutOfRange.h"

namespace tessel::layout::composition::bric::generator {

int TreeGeneratorUtil::compareTotal(float a, float b)
{
    bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb)
        return na == nb ? 0 : (na ? 1 : -1);
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    bool sa = std::signbit(a), sb = std::signbit(b);
    return sa == sb ? 0 : (sa ? -1 : 1);
}

void TreeGeneratorUtil::removeUniqueId(std::vector<BricItemPtr>& free, int32_t uniqueId)
{
    free.erase(std::remove_if(free.begin(), free.end(),
                              [&](const BricItemPtr& i) { return i->getUniqueId() == uniqueId; }),
               free.end());
}

namespace {
void requireIndex(const std::vector<BricItemPtr>& list, int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(list.size()))
        throw tessel::internal::IndexOutOfRange("Index " + std::to_string(index) + " out of bounds for length " +
                                                std::to_string(list.size()));
}
} // namespace

BricItemPtr TreeGeneratorUtil::findImg(std::vector<BricItemPtr>& free, float target)
{
    int64_t lo = 0, hi = static_cast<int64_t>(free.size()) - 1, found = -1;
    while (lo <= hi) {
        int64_t mid = static_cast<int64_t>(static_cast<uint64_t>(lo + hi) >> 1);
        int c = compareTotal(free[static_cast<size_t>(mid)]->getAspectRatio(), target);
        if (c < 0)
            lo = mid + 1;
        else if (c > 0)
            hi = mid - 1;
        else {
            found = mid;
            break;
        }
    }
    int64_t index = found >= 0 ? found : std::min(static_cast<int64_t>(free.size()) - 1, lo);
    requireIndex(free, index);
    BricItemPtr item = free[static_cast<size_t>(index)];
    free.erase(free.begin() + index);
    removeUniqueId(free, item->getUniqueId());
    return item;
}

std::pair<BricItemPtr, BricItemPtr> TreeGeneratorUtil::findImgPair(std::vector<BricItemPtr>& free, float target,
                                                                   BricSplit split)
{
    int64_t i = 0, j = static_cast<int64_t>(free.size()) - 1;
    requireIndex(free, j);
    int64_t bi = 0, bj = j;
    auto sameItem = [&](int64_t a, int64_t b) {
        return free[static_cast<size_t>(a)]->getId() == free[static_cast<size_t>(b)]->getId();
    };
    auto ratio = [&](int64_t a) { return free[static_cast<size_t>(a)]->getAspectRatio(); };
    float best = sameItem(0, j) ? FLT_MAX : std::fabs(combinedAspectRatio(split, ratio(0), ratio(j)) - target);
    while (i <= j) {
        float c = combinedAspectRatio(split, ratio(i), ratio(j));
        float d = std::fabs(c - target);
        if (std::isnan(c) || std::isnan(target)) {
            // Unordered: take this pair when it is one, and end the search either way so it always ends.
            if (!sameItem(i, j)) {
                bi = i;
                bj = j;
            }
            break;
        }
        bool update = d < best && !sameItem(i, j);
        if (update) {
            best = d;
            bi = i;
            bj = j;
        }
        if (c > target)
            --j;
        else
            ++i;
    }
    BricItemPtr second = free[static_cast<size_t>(bj)];
    free.erase(free.begin() + bj);
    requireIndex(free, bi);
    BricItemPtr first = free[static_cast<size_t>(bi)];
    free.erase(free.begin() + bi);
    removeUniqueId(free, first->getUniqueId());
    removeUniqueId(free, second->getUniqueId());
    return {first, second};
}

} // namespace tessel::layout::composition::bric::generator
