#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "curation/Occasion.h"
#include "curation/internal/OrderedMap.h"
#include "curation/internal/occasion/OccasionClassificationConfig.h"
#include "curation/internal/occasion/RevisedCategories.h"

namespace tessel::curation::internal::occasion {

// Averages revised category probabilities over a photo set and reads the
// occasions off the averages, or off the general occasions they fold into.
class TESSEL_EXPORT OccasionAggregator
{
public:
    using Label = RevisedCategories::Labels;
    using General = tessel::data::GeneralOccasionVector::Labels;

    explicit OccasionAggregator(std::shared_ptr<const OccasionClassificationConfig> config)
        : myConfig(std::move(config))
    {
    }

    // Zeroes the generic categories in the elements unless they dominate.
    std::vector<Occasion> aggregate(std::vector<RevisedCategories>& revised) const;
    // All 25 labels, highest average first, ties in label order.
    OrderedMap<Label, float> getAverageRankingVector(const std::vector<RevisedCategories>& revised) const;
    OrderedMap<General, float> getGeneralProbabilities(const OrderedMap<Label, float>& average) const;
    std::vector<Occasion> toOccasions(const OrderedMap<Label, float>& probabilities, Occasion::OccasionSource source) const;
    std::vector<Occasion> toOccasions(const OrderedMap<General, float>& probabilities, Occasion::OccasionSource source) const;
    std::vector<Occasion> toOccasions(const std::vector<std::pair<std::string, float>>& probabilities,
                                      Occasion::OccasionSource source) const;

private:
    std::shared_ptr<const OccasionClassificationConfig> myConfig;
};

} // namespace tessel::curation::internal::occasion
