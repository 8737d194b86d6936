#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "curation/internal/OrderedMap.h"

namespace tessel::curation::internal::occasion {

// The working copy of one photo's image-category probabilities that the
// occasion classification revises and averages.
class TESSEL_EXPORT RevisedCategories
{
public:
    // The 25 image categories, in the order of the photo's category values.
    enum class Labels : int32_t
    {
        Abstract, Animals, Baby, BeachVacation, Birthday, Camping, Car, Children, Christmas, CityBreak, Crowd,
        Easter, Food, Indoor, Instrument, Marina, Mountains, Nature, OldCivilisations, People, Plane, Plants,
        Sport, Wedding, Winter
    };
    static constexpr int32_t labelCount = 25;
    using Probabilities = OrderedMap<Labels, float>;

    // The keyword under which an occasion of the label is reported.
    static std::string displayName(Labels label);
    static std::string name(Labels label);
    static std::array<Labels, labelCount> allLabels();

    explicit RevisedCategories(std::vector<float> originalProbabilityVector);

    const std::vector<float>& originalProbabilityVector() const { return myOriginal; }
    const std::vector<float>& component1() const { return myOriginal; }
    const std::array<Labels, labelCount>& labels() const { return myLabels; }
    Probabilities& probabilities() { return myProbabilities; }
    const Probabilities& probabilities() const { return myProbabilities; }
    void setProbabilities(Probabilities probabilities) { myProbabilities = std::move(probabilities); }
    RevisedCategories copy(std::vector<float> originalProbabilityVector) const
    {
        return RevisedCategories(std::move(originalProbabilityVector));
    }

    // By the original vector alone.
    bool operator==(const RevisedCategories& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::vector<float> myOriginal;
    std::array<Labels, labelCount> myLabels;
    Probabilities myProbabilities;
};

} // namespace tessel::curation::internal::occasion
