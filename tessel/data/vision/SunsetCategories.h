#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/vision/ProbabilityVector.h"

namespace tessel::data {

// The probabilities of sunset or not, in the order of the network's output.
class TESSEL_EXPORT SunsetCategories : public ProbabilityVector
{
public:
    enum class Labels
    {
        Sunset = 0,
        Nosunset = 1
    };
    static constexpr int labelCount = 2;

    explicit SunsetCategories(const std::vector<float>& values);

    // The entry name, for example "Sunset".
    static std::string name(Labels label);
    // The display text, for example "Nosunset".
    static std::string label(Labels label);
    // All labels in declared order.
    static std::vector<Labels> labels();
    // Label to probability for each given value, in label order.
    std::map<Labels, float> values() const;
    // The very list passed to the constructor.
    const std::vector<float>& inputValues() const { return myInputValues; }

    std::vector<std::string> labelNames() const override;

protected:
    std::string entryName(int position) const override;
private:
    std::vector<float> myInputValues;
};

} // namespace tessel::data
