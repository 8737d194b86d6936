#pragma once

#include "data/vision/LabelledProbabilityVector.h"

namespace tessel::data {

// Sunset or not, in the order of the network's output.
struct SunsetLabelSet
{
    enum class Labels
    {
        Sunset = 0,
        Nosunset = 1
    };
    static constexpr int labelCount = 2;
    static constexpr const char* names[] = {"Sunset", "Nosunset"};
    static constexpr const char* texts[] = {"Sunset", "Nosunset"};
};

extern template class TESSEL_EXPORT LabelledProbabilityVector<SunsetLabelSet>;
// The probabilities of sunset or not.
using SunsetCategories = LabelledProbabilityVector<SunsetLabelSet>;

} // namespace tessel::data
