#pragma once

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/vision/ProbabilityVector.h"

namespace tessel::data {

// Probabilities over the labels of one network output. LabelSet gives the
// label enumeration `Labels` numbered from 0, `labelCount`, and the entry
// names (`names`) and display texts (`texts`) in label order.
template <typename LabelSet>
class LabelledProbabilityVector : public ProbabilityVector
{
public:
    using Labels = typename LabelSet::Labels;
    static constexpr int labelCount = LabelSet::labelCount;

    explicit LabelledProbabilityVector(const std::vector<float>& values)
        : ProbabilityVector(values, labelCount), myInputValues(values)
    {
    }

    // The entry name, for example "Abstract".
    static std::string name(Labels label) { return LabelSet::names[static_cast<int>(label)]; }
    // The display text, for example "Winter landscape".
    static std::string label(Labels label) { return LabelSet::texts[static_cast<int>(label)]; }
    // All labels in declared order.
    static std::vector<Labels> labels() { return labelsUpTo<Labels>(labelCount); }
    // Label to probability for each given value, in label order.
    std::map<Labels, float> values() const { return valuesByLabel<Labels>(); }
    // The very list passed to the constructor.
    const std::vector<float>& inputValues() const { return myInputValues; }

    std::vector<std::string> labelNames() const override
    {
        return std::vector<std::string>(std::begin(LabelSet::names), std::end(LabelSet::names));
    }

protected:
    std::string entryName(int position) const override { return LabelSet::names[position]; }

private:
    static_assert(std::size(LabelSet::names) == labelCount && std::size(LabelSet::texts) == labelCount);

    std::vector<float> myInputValues;
};

} // namespace tessel::data
