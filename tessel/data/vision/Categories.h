#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/vision/ProbabilityVector.h"

namespace tessel::data {

// The probabilities of the 25 image categories, in the order of the network's output.
class TESSEL_EXPORT Categories : public ProbabilityVector
{
public:
    enum class Labels
    {
        Abstract = 0,
        Animals = 1,
        Baby = 2,
        BeachVacation = 3,
        Birthday = 4,
        Camping = 5,
        Car = 6,
        Children = 7,
        Christmas = 8,
        CityBreak = 9,
        Crowd = 10,
        Easter = 11,
        Food = 12,
        Indoor = 13,
        Instrument = 14,
        Marina = 15,
        Mountains = 16,
        Nature = 17,
        OldCivilisations = 18,
        People = 19,
        Plane = 20,
        Plants = 21,
        Sport = 22,
        Wedding = 23,
        Winter = 24
    };
    static constexpr int labelCount = 25;

    explicit Categories(const std::vector<float>& values);

    // The entry name, for example "Abstract".
    static std::string name(Labels label);
    // The display text, for example "Winter landscape".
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
