#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "distribution/PhotoDistributor.h"
#include "distribution/data/PageConstraintsBuilder.h"

// The page-distribution entries of the exported function table. The safe
// entries store a failure for the host and return nothing.
namespace tessel::entries {

struct DistributionSlots
{
    static constexpr int32_t distributorCreate = 2031;
    static constexpr int32_t distribute = 2032;
    static constexpr int32_t distributeConfigured = 2033;
    static constexpr int32_t distributeToPages = 2034;
    static constexpr int32_t distributeToPagesConfigured = 2035;
    static constexpr int32_t constraintsBuilderCreate = 2055;
    static constexpr int32_t constraintsBuild = 2061;
    static constexpr int32_t tesselDataPageDistribution = 2064;
    static constexpr int32_t distributeSafety = 2065;
    static constexpr int32_t distributeToPagesSafety = 2066;
};

using layout::distribution::PhotoDistributor;
using layout::distribution::data::PageConstraints;
using layout::distribution::data::PageConstraintsBuilder;
using PageConfiguration = std::function<void(PageConstraintsBuilder&)>;

TESSEL_EXPORT std::shared_ptr<PhotoDistributor> createPhotoDistributor();
// A builder of the page count with its defaults, configured, built; nothing is checked.
TESSEL_EXPORT PageConstraints tessel_data_page_distribution(int32_t pageCount, const PageConfiguration& configure);
TESSEL_EXPORT std::vector<layout::distribution::data::DoublePage>
distribute(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items, int32_t pageCount,
           const PageConfiguration& configure);
TESSEL_EXPORT std::vector<layout::distribution::data::Page>
distributeToPages(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items, int32_t pageCount,
                  const PageConfiguration& configure);
TESSEL_EXPORT std::optional<std::vector<layout::distribution::data::DoublePage>>
distributeSafety(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items,
                 const PageConstraints& constraints);
TESSEL_EXPORT std::optional<std::vector<layout::distribution::data::Page>>
distributeToPagesSafety(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items,
                        const PageConstraints& constraints);

} // namespace tessel::entries
