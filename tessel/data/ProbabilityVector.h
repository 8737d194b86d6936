#pragma once

#include <cstdint>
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

private:
    std::vector<std::pair<int, float>> myEntries;
};

} // namespace tessel::data
