#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::background::internal {

// G. Marsaglia's xorwow generator, seeded so that the clustering's start
// centres are the same on every run and every platform.
class TESSEL_EXPORT XorWowRandom
{
public:
    explicit XorWowRandom(int32_t seed);

    int32_t nextInt();
    // Uniform in 0 .. bound - 1; bound must be positive.
    int32_t nextInt(int32_t bound);

    template <typename T>
    void shuffle(std::vector<T>& list)
    {
        for (int64_t i = int64_t(list.size()) - 1; i >= 1; --i) {
            const int32_t j = nextInt(int32_t(i + 1));
            std::swap(list[size_t(i)], list[size_t(j)]);
        }
    }

private:
    uint32_t myX, myY, myZ, myW, myV, myAddend;
};

} // namespace tessel::background::internal
