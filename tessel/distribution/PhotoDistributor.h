#pragma once

#include <optional>
#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "distribution/data/DoublePage.h"
#include "distribution/data/Page.h"
#include "distribution/data/PageConstraints.h"

namespace tessel::layout::distribution {

// Spreads curated items over the pages of a product: one item per page when
// there are pages enough, otherwise clusters of moments close in time and
// place, each on whole double pages. Keeps no state.
class TESSEL_EXPORT PhotoDistributor
{
public:
    // Double pages with an empty page in front and one or two behind.
    // Fails as an invalid argument for a page count below 1 when there are items.
    std::vector<data::DoublePage> distribute(const curation::CuratedMediaItemList& items,
                                             const data::PageConstraints& constraints) const;
    // Exactly min(count of pages, items) content pages.
    std::vector<data::Page> distributeToPages(const curation::CuratedMediaItemList& items,
                                              const data::PageConstraints& constraints) const;
    // Each item on a page of its own, in time order (then by id).
    static std::vector<data::Page> oneImagePerPage(const curation::CuratedMediaItemList& items);
};

// The host's entries: one call each through the safe runner.
TESSEL_EXPORT std::optional<std::vector<data::DoublePage>> distributeSafety(const PhotoDistributor& distributor,
                                                                            const curation::CuratedMediaItemList& items,
                                                                            const data::PageConstraints& constraints);
TESSEL_EXPORT std::optional<std::vector<data::Page>> distributeToPagesSafety(const PhotoDistributor& distributor,
                                                                             const curation::CuratedMediaItemList& items,
                                                                             const data::PageConstraints& constraints);

} // namespace tessel::layout::distribution
