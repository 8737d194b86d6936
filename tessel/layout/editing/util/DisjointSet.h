#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::util {

// Union-find over the indices 0 .. size - 1 with path compression and union by rank.
class TESSEL_EXPORT DisjointSet
{
public:
    // A negative size fails with InvalidArgument.
    explicit DisjointSet(int32_t size);

    int32_t size() const { return mySize; }
    // An index outside the set fails with IndexOutOfRange.
    int32_t find(int32_t i);
    void unite(int32_t a, int32_t b);
    // The groups in the order of their smallest index, each ascending.
    std::vector<std::vector<int32_t>> groups();

private:
    int32_t mySize;
    std::vector<int32_t> myParent;
    std::vector<int32_t> myRanks;
};

} // namespace tessel::layout::composition::internal::util
