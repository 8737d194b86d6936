#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "curation/internal/OrderedMap.h"
#include "curation/internal/occasion/RevisedCategories.h"
#include "data/vision/GeneralOccasionVector.h"

namespace tessel::curation::internal::occasion {

// Every constant of the occasion classification. All instances are alike.
class TESSEL_EXPORT OccasionClassificationConfig
{
public:
    using Label = RevisedCategories::Labels;
    using General = tessel::data::GeneralOccasionVector::Labels;

    OccasionClassificationConfig();

    const OrderedMap<Label, General>& generalOccasionMapping() const { return myGeneralOccasionMapping; }
    const std::vector<Label>& genericLabels() const { return myGenericLabels; }
    int32_t calendarToleranceDays() const { return 0; }
    float minimumOccasionProbability() const { return 0.1f; }
    float cumulativeProbabilityLimit() const { return 0.7f; }
    float disqualifyThreshold() const { return 0.9f; }
    float minimumProbability() const { return 0.2f; }
    float preferenceFactor() const { return 2.0f; }
    float minimumTopProbability() const { return 0.3f; }
    int32_t minimumPhotoCount() const { return 30; }
    float dominantTopProbability() const { return 0.7f; }
    float genericShareLimit() const { return 0.6f; }

private:
    OrderedMap<Label, General> myGeneralOccasionMapping;
    std::vector<Label> myGenericLabels;
};

} // namespace tessel::curation::internal::occasion
