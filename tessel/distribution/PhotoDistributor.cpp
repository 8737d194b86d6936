#include "distribution/PhotoDistributor.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "base/SafeOperations.h"
#include "distribution/internal/CuratedMediaItemClustering.h"
#include "distribution/internal/PageDistributor.h"
#include "distribution/internal/data/PageConstraintsExtended.h"

namespace tessel::layout::distribution {

using curation::CuratedMediaItemList;
using data::Page;

namespace {

void requirePages(const data::PageConstraints& constraints)
{
    if (constraints.countOfPages() < 1)
        throw tessel::internal::InvalidArgument("Count of pages must be greater than 0 but was "
                                                + std::to_string(constraints.countOfPages()) + ".");
}

} // namespace

std::vector<data::DoublePage> PhotoDistributor::distribute(const CuratedMediaItemList& items,
                                                           const data::PageConstraints& constraints) const
{
    if (items.empty())
        return {};
    requirePages(constraints);
    const int32_t c = std::min<int64_t>(constraints.countOfPages(), static_cast<int64_t>(items.size()));
    const auto pages = distributeToPages(
        items, data::PageConstraints(c, constraints.maxMediaItemsPerPage(), constraints.startOnLeftPage()));
    std::vector<Page> sequence;
    sequence.reserve(pages.size() + 3);
    sequence.emplace_back();
    sequence.insert(sequence.end(), pages.begin(), pages.end());
    sequence.emplace_back();
    if (c % 2 == 1)
        sequence.emplace_back();
    std::vector<data::DoublePage> result;
    for (size_t i = 0; i + 1 < sequence.size(); i += 2)
        result.emplace_back(sequence[i], sequence[i + 1]);
    return result;
}

std::vector<Page> PhotoDistributor::distributeToPages(const CuratedMediaItemList& items,
                                                      const data::PageConstraints& constraints) const
{
    if (items.empty())
        return {};
    requirePages(constraints);
    const int64_t n = static_cast<int64_t>(items.size());
    const int64_t c = constraints.countOfPages();
    if (n <= c)
        return oneImagePerPage(items);

    const auto perPage = static_cast<int32_t>((n + c - 1) / c);
    const data::PageConstraints effective(constraints.countOfPages(),
                                          std::max(perPage, constraints.maxMediaItemsPerPage()),
                                          constraints.startOnLeftPage());
    const std::vector<tessel::data::MediaItemPtr> photos(items.begin(), items.end());
    const tessel::internal::distancemetrics::WeightedDistanceModel model(photos);
    const internal::data::PageConstraintsExtended x(effective, static_cast<int32_t>(n));
    const auto clusters = internal::CuratedMediaItemClustering(model).cluster(items, x);
    const internal::PageDistributor distributor(model);

    std::vector<Page> result;
    for (const auto& cluster : clusters) {
        if (cluster->requiredDoublePages(x) == 1) {
            const auto pages = distributor.distributeToLeftAndRight(cluster->mediaItems(), x, !cluster->startsOnLeftPage(),
                                                                    !cluster->endsOnRightPage());
            result.insert(result.end(), pages.begin(), pages.end());
            continue;
        }
        const auto splits = distributor.calculateBestSplit(*cluster, x);
        for (size_t i = 0; i + 1 < splits.size(); ++i) {
            const CuratedMediaItemList segment(cluster->mediaItems().begin() + splits[i],
                                               cluster->mediaItems().begin() + splits[i + 1]);
            const bool first = i == 0;
            const bool last = i + 2 == splits.size();
            const auto pages = distributor.distributeToLeftAndRight(segment, x, first && !cluster->startsOnLeftPage(),
                                                                    last && !cluster->endsOnRightPage());
            result.insert(result.end(), pages.begin(), pages.end());
        }
    }
    return result;
}

std::vector<Page> PhotoDistributor::oneImagePerPage(const CuratedMediaItemList& items)
{
    CuratedMediaItemList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const curation::CuratedMediaItemPtr& a, const curation::CuratedMediaItemPtr& b) {
                         if (a->timestamp() != b->timestamp())
                             return a->timestamp() < b->timestamp();
                         return a->id() < b->id();
                     });
    std::vector<Page> pages;
    pages.reserve(sorted.size());
    for (const auto& item : sorted)
        pages.emplace_back(CuratedMediaItemList{item});
    return pages;
}

std::optional<std::vector<data::DoublePage>> distributeSafety(const PhotoDistributor& distributor,
                                                              const CuratedMediaItemList& items,
                                                              const data::PageConstraints& constraints)
{
    return tessel::internal::runSafely([&] { return distributor.distribute(items, constraints); });
}

std::optional<std::vector<Page>> distributeToPagesSafety(const PhotoDistributor& distributor,
                                                         const CuratedMediaItemList& items,
                                                         const data::PageConstraints& constraints)
{
    return tessel::internal::runSafely([&] { return distributor.distributeToPages(items, constraints); });
}

} // namespace tessel::layout::distribution
