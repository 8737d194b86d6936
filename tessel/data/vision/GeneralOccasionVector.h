#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/vision/ProbabilityVector.h"

namespace tessel::data {

// The probabilities of the four occasion kinds, in the order of the network's output.
class TESSEL_EXPORT GeneralOccasionVector : public ProbabilityVector
{
public:
    enum class Labels
    {
        Family = 0,
        FreeTime = 1,
        General = 2,
        Travel = 3
    };
    static constexpr int labelCount = 4;

    explicit GeneralOccasionVector(const std::vector<float>& values);

    // The entry name, for example "Family".
    static std::string name(Labels label);
    // The display text, for example "Travel".
    static std::string label(Labels label);
    // All labels in declared order.
    static std::vector<Labels> labels();
    // Label to probability for each given value, in label order.
    std::map<Labels, float> values() const;

    std::vector<std::string> labelNames() const override;

protected:
    std::string entryName(int position) const override;

};

} // namespace tessel::data
