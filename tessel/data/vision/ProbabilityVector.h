#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::data {

// Probabilities over a fixed label list; a value's position in the network's
// output ties it to its label. Values are not validated.
class TESSEL_EXPORT ProbabilityVector
{
public:
    virtual ~ProbabilityVector();

    // (label position, probability) for each given value, in label order.
    const std::vector<std::pair<int, float>>& entries() const { return myEntries; }
    // The entry names of all labels, in declared order.
    virtual std::vector<std::string> labelNames() const = 0;

    // Same concrete type and equal values.
    bool equals(const ProbabilityVector& other) const;
    int32_t hashCode() const;
    // "ProbabilityVector(values={Abstract=0.25, Animals=0.5})".
    std::string toString() const;

protected:
    // Pairs label i with value i up to the shorter of the two lists.
    ProbabilityVector(const std::vector<float>& values, int labelCount);
    virtual std::string entryName(int position) const = 0;

    // For the concrete vectors, whose labels are an enumeration numbered from 0.
    // All labels up to the count, in declared order.
    template <typename Label>
    static std::vector<Label> labelsUpTo(int labelCount)
    {
        std::vector<Label> result;
        for (int i = 0; i < labelCount; ++i)
            result.push_back(static_cast<Label>(i));
        return result;
    }
    // Label to probability for each given value, in label order.
    template <typename Label>
    std::map<Label, float> valuesByLabel() const
    {
        std::map<Label, float> result;
        for (const auto& [position, value] : myEntries)
            result.emplace(static_cast<Label>(position), value);
        return result;
    }

private:
    std::vector<std::pair<int, float>> myEntries;
};

} // namespace tessel::data
