#pragma once

#include <memory>
#include <vector>

#include "TesselExport.h"
#include "curation/Occasion.h"
#include "curation/internal/occasion/ClassificationAdjuster.h"
#include "curation/internal/occasion/OccasionAggregator.h"
#include "data/media/VisionedMediaItem.h"

namespace tessel::curation::internal::occasion {

// Proposes the occasions of a photo set from the photos' categories,
// revised by their capture dates. One instance per request.
class TESSEL_EXPORT OccasionClassification
{
public:
    OccasionClassification();

    template <typename ItemPtr>
    std::vector<Occasion> classify(const std::vector<ItemPtr>& items)
    {
        std::vector<const tessel::data::VisionedMediaItem*> photos;
        photos.reserve(items.size());
        for (const auto& item : items)
            photos.push_back(item.get());
        return classifyPhotos(photos);
    }

private:
    std::vector<Occasion> classifyPhotos(const std::vector<const tessel::data::VisionedMediaItem*>& items);

    std::shared_ptr<const OccasionClassificationConfig> myConfig;
    ClassificationAdjuster myAdjuster;
    OccasionAggregator myAggregator;
};

} // namespace tessel::curation::internal::occasion
