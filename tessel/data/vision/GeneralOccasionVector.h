#pragma once

#include "data/vision/LabelledProbabilityVector.h"

namespace tessel::data {

// The four occasion kinds, in the order of the network's output.
struct GeneralOccasionLabelSet
{
    enum class Labels
    {
        Family = 0,
        FreeTime = 1,
        General = 2,
        Travel = 3
    };
    static constexpr int labelCount = 4;
    static constexpr const char* names[] = {"Family", "FreeTime", "General", "Travel"};
    static constexpr const char* texts[] = {"Family", "Free time", "General", "Travel"};
};

extern template class TESSEL_EXPORT LabelledProbabilityVector<GeneralOccasionLabelSet>;
// The probabilities of the occasion kinds.
using GeneralOccasionVector = LabelledProbabilityVector<GeneralOccasionLabelSet>;

} // namespace tessel::data
