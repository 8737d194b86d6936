#include "entries/DistributionEntries.h"

namespace tessel::entries {

std::shared_ptr<PhotoDistributor> createPhotoDistributor()
{
    return std::make_shared<PhotoDistributor>();
}

PageConstraints tessel_data_page_distribution(int32_t pageCount, const PageConfiguration& configure)
{
    PageConstraintsBuilder builder(pageCount);
    configure(builder);
    return builder.build();
}

std::vector<layout::distribution::data::DoublePage> distribute(const PhotoDistributor& distributor,
                                                               const curation::CuratedMediaItemList& items,
                                                               int32_t pageCount, const PageConfiguration& configure)
{
    return distributor.distribute(items, tessel_data_page_distribution(pageCount, configure));
}

std::vector<layout::distribution::data::Page> distributeToPages(const PhotoDistributor& distributor,
                                                                const curation::CuratedMediaItemList& items,
                                                                int32_t pageCount, const PageConfiguration& configure)
{
    return distributor.distributeToPages(items, tessel_data_page_distribution(pageCount, configure));
}

std::optional<std::vector<layout::distribution::data::DoublePage>>
distributeSafety(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items,
                 const PageConstraints& constraints)
{
    return layout::distribution::distributeSafety(distributor, items, constraints);
}

std::optional<std::vector<layout::distribution::data::Page>>
distributeToPagesSafety(const PhotoDistributor& distributor, const curation::CuratedMediaItemList& items,
                        const PageConstraints& constraints)
{
    return layout::distribution::distributeToPagesSafety(distributor, items, constraints);
}

} // namespace tessel::entries
