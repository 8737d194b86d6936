#include "curation/internal/occasion/OccasionClassification.h"

namespace tessel::curation::internal::occasion {

OccasionClassification::OccasionClassification()
    : myConfig(std::make_shared<OccasionClassificationConfig>()), myAdjuster(myConfig), myAggregator(myConfig)
{
}

std::vector<Occasion> OccasionClassification::classifyPhotos(
    const std::vector<const tessel::data::VisionedMediaItem*>& items)
{
    if (items.empty())
        return {};
    std::vector<RevisedCategories> revised;
    for (const auto* item : items)
        if (item->categories())
            revised.push_back(myAdjuster.adjust(item->timestamp(), item->categories()).first);
    return myAggregator.aggregate(revised);
}

} // namespace tessel::curation::internal::occasion
