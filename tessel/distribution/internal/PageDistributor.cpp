#include "distribution/internal/PageDistributor.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidState.h"
#include "curation/internal/FloatOrder.h"
#include "distribution/internal/CuratedMediaItemClustering.h"

namespace tessel::layout::distribution::internal {

using curation::CuratedMediaItemList;
using curation::internal::compareDouble;

namespace {

constexpr double densityScale = 2.5066282746310002;

// The position of the first item of the list equal to the item.
size_t positionOf(const CuratedMediaItemList& items, const curation::CuratedMediaItemPtr& item)
{
    const curation::CuratedItemEqual equal;
    for (size_t i = 0; i < items.size(); ++i)
        if (equal(items[i], item))
            return i;
    return items.size();
}

} // namespace

double PageDistributor::distance(const curation::CuratedMediaItem& a, const curation::CuratedMediaItem& b) const
{
    return CuratedMediaItemClustering::timeWeightedDistance(a, myModel, b);
}

bool PageDistributor::checkConditionForSplit(const Splits& splits, const data::PageConstraintsExtended& x, int32_t k,
                                             const SegmentTest& isSinglePage)
{
    for (size_t i = 0; i + 1 < splits.size(); ++i) {
        const int32_t a = splits[i];
        const int32_t b = splits[i + 1];
        if (b > k || a < 0 || a >= b)
            return false;
        const bool single = isSinglePage(a, b);
        const int32_t limit = single ? x.maxMediaItemsPerPage() : x.maxMediaItemsPerDoublePage();
        if (b - a > limit || b - a < 2 - (single ? 1 : 0))
            return false;
    }
    return true;
}

double PageDistributor::cohesion(const CuratedMediaItemList& items, int32_t from, int32_t to, bool full) const
{
    const int32_t size = to - from;
    if ((full && size > 2) || (!full && size != 1)) {
        double sum = 0.0;
        for (int32_t i = from; i + 1 < to; ++i)
            sum += distance(*items[static_cast<size_t>(i)], *items[static_cast<size_t>(i + 1)]);
        return sum;
    }
    if (size <= 0)
        return 0.0;
    const auto& first = items[static_cast<size_t>(from)];
    const auto& last = items[static_cast<size_t>(to - 1)];
    const size_t p = positionOf(items, first);
    if (full) {
        const double inner = distance(*first, *last);
        if (p >= 1)
            return std::max(0.3 * distance(*items[p - 1], *first), inner);
        const size_t q = positionOf(items, last);
        if (q + 1 < items.size())
            return std::max(0.3 * distance(*last, *items[q + 1]), inner);
        return inner;
    }
    if (p >= 1)
        return 0.3 * distance(*items[p - 1], *first);
    if (p + 1 < items.size())
        return 0.3 * distance(*first, *items[p + 1]);
    throw tessel::internal::InvalidState("Invalid energy value");
}

double PageDistributor::calculateEnergy(const CuratedMediaItemList& items, const Splits& splits,
                                        const SegmentTest& isFullDoublePage, const SizeFactor& sizeFactor) const
{
    double energy = 0.0;
    for (size_t i = 0; i + 1 < splits.size(); ++i) {
        const int32_t a = splits[i];
        const int32_t b = splits[i + 1];
        energy += cohesion(items, a, b, isFullDoublePage(a, b)) * sizeFactor(a, b);
    }
    return energy;
}

double PageDistributor::normalizedGaussian(double x, double mean, double deviation)
{
    const double z = (x - mean) / deviation;
    const double atX = std::exp(-z * z / 2.0) / (deviation * densityScale);
    const double atMean = 1.0 / (deviation * densityScale);
    const double atDeviation = std::exp(-0.5) / (deviation * densityScale);
    return std::clamp((atX - atDeviation) / (atMean - atDeviation), 0.0, 1.0);
}

double PageDistributor::pageSizeFactor(int32_t n, double mean)
{
    const double deviation = 0.5 * mean;
    const double lower = std::max(2.0, mean - deviation);
    if (n >= mean + deviation || n <= lower)
        return 1.0 + (1.0 - normalizedGaussian(n, mean, deviation));
    return 1.0;
}

PageDistributor::SizeFactor PageDistributor::doublePageSizeFactor(const data::Cluster& cluster, double mean)
{
    return [&cluster, mean](int32_t a, int32_t b) {
        const int32_t n = std::abs(b - a);
        if (!cluster.isFullDoublePage(a, b))
            return pageSizeFactor(n, mean);
        const double deviation = 0.5 * mean;
        const double lower = std::max(2.0, mean - deviation);
        if (n >= mean + deviation || n <= lower)
            return 1.0 + 2.0 * (1.0 - normalizedGaussian(n, mean, deviation));
        return 1.0;
    };
}

PageDistributor::Splits PageDistributor::calculateBestSplit(const data::Cluster& c,
                                                            const data::PageConstraintsExtended& x) const
{
    const int32_t k = c.size();
    const int32_t doublePages = c.requiredDoublePages(x);
    int32_t u = 2 * doublePages - (c.startsOnLeftPage() ? 0 : 1) - (c.endsOnRightPage() ? 0 : 1);
    const auto a = static_cast<int32_t>(std::floor(c.mediaItemsPerPage(x)));
    int32_t r = k - a * u;
    int32_t left = k;
    int32_t pos = 0;
    Splits s{0};
    if (!c.startsOnLeftPage()) {
        const int32_t e = r > 0 ? 1 : 0;
        pos = a + e;
        s.push_back(pos);
        r -= e;
        left -= a + e;
        u -= 1;
    }
    if (!c.endsOnRightPage()) {
        const int32_t e = r > 0 ? 1 : 0;
        r -= e;
        left -= e;
        if (left > a) {
            s.push_back(k - a - e);
            u -= 1;
        }
    }
    if (u >= 3) {
        do {
            pos += 2 * a;
            if (r > 0) {
                const int32_t t = r == 1 ? 1 : 2;
                pos += t;
                r -= t;
            }
            s.push_back(pos);
            u -= 2;
        } while (u > 2);
    }
    s.push_back(k);
    std::sort(s.begin(), s.end());

    const SegmentTest singlePage = [&c, k](int32_t from, int32_t to) {
        return (from == 0 && !c.startsOnLeftPage()) || (!c.endsOnRightPage() && to == k);
    };
    const SegmentTest full = [&c](int32_t from, int32_t to) { return c.isFullDoublePage(from, to); };
    for (size_t j = 1; s.size() >= 3 && j + 1 < s.size(); ++j) {
        const auto index = static_cast<int32_t>(j);
        const double mean = c.mediaItemsPerPage(x, c.isFullDoublePage(index, index));
        const auto radius = static_cast<int32_t>(std::ceil(mean));
        const int32_t lo = std::clamp(s[j] - radius, 0, k);
        const int32_t hi = std::clamp(s[j] + radius, 0, k);
        const SizeFactor factor = doublePageSizeFactor(c, mean);
        std::optional<Splits> best;
        double bestEnergy = 0.0;
        Splits w = s;
        for (int32_t v = lo; v <= hi; ++v) {
            w[j] = v;
            if (!checkConditionForSplit(w, x, k, singlePage))
                continue;
            const double energy = calculateEnergy(c.mediaItems(), w, full, factor);
            if (!best || compareDouble(energy, bestEnergy) < 0) {
                best = w;
                bestEnergy = energy;
            }
        }
        if (best)
            s = *best;
    }
    return s;
}

std::vector<distribution::data::Page> PageDistributor::distributeToLeftAndRight(const CuratedMediaItemList& items,
                                                                                const data::PageConstraintsExtended& x,
                                                                                bool rightPageOnly,
                                                                                bool leftPageOnly) const
{
    using distribution::data::Page;
    if (rightPageOnly || leftPageOnly)
        return {Page(items)};
    if (items.size() == 2)
        return {Page({items[0]}), Page({items[1]})};
    const auto n = static_cast<int32_t>(items.size());
    const double mean = 0.5 * n;
    const SegmentTest never = [](int32_t, int32_t) { return false; };
    const SizeFactor factor = [mean](int32_t a, int32_t b) { return pageSizeFactor(std::abs(b - a), mean); };
    std::optional<int32_t> best;
    double bestEnergy = 0.0;
    for (int32_t v = 0; v <= n; ++v) {
        const Splits candidate{0, v, n};
        if (!checkConditionForSplit(candidate, x, n))
            continue;
        const double energy = calculateEnergy(items, candidate, never, factor);
        if (!best || compareDouble(energy, bestEnergy) < 0) {
            best = v;
            bestEnergy = energy;
        }
    }
    const int32_t v = best ? *best : n / 2;
    return {Page(CuratedMediaItemList(items.begin(), items.begin() + v)),
            Page(CuratedMediaItemList(items.begin() + v, items.end()))};
}

} // namespace tessel::layout::distribution::internal
