#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TesselExport.h"

namespace tessel::background::internal::algorithm {

// An edge of the assignment graph: a palette position, a design element id
// and their colour difference.
class TESSEL_EXPORT WeightedEdge
{
public:
    WeightedEdge(std::optional<int32_t> node1, std::optional<int32_t> node2, double distance)
        : myNode1(node1), myNode2(node2), myDistance(distance)
    {
    }
    const std::optional<int32_t>& node1() const { return myNode1; }
    const std::optional<int32_t>& node2() const { return myNode2; }
    double distance() const { return myDistance; }

    // The distance by its bit pattern (every NaN alike).
    bool operator==(const WeightedEdge& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::optional<int32_t> myNode1;
    std::optional<int32_t> myNode2;
    double myDistance;
};

} // namespace tessel::background::internal::algorithm
