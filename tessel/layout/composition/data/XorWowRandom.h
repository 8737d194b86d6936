#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "base/NoSuchElement.h"

namespace tessel::layout::composition::bric {

// Marsaglia's xorwow generator on 32-bit words. The draws built on it are
// part of the composition's behaviour: the same seed gives the same layouts.
class TESSEL_EXPORT XorWowRandom
{
public:
    explicit XorWowRandom(int64_t seed);

    int32_t nextInt();
    // The top bitCount bits of one output (0 <= bitCount <= 32).
    int32_t nextBits(int bitCount);
    bool nextBoolean() { return nextBits(1) != 0; }
    // Uniform in [from, until); fails as an invalid argument on an empty range.
    int32_t nextInt(int32_t from, int32_t until);
    int32_t nextInt(int32_t until) { return nextInt(0, until); }
    // 24 random bits scaled into [0, 1).
    float nextFloat();

    template <typename T>
    const T& element(const std::vector<T>& list)
    {
        if (list.empty())
            throw tessel::internal::NoSuchElement(std::string("Collection is empty."));
        return list[static_cast<size_t>(nextInt(static_cast<int32_t>(list.size())))];
    }

    // Backward exchange: for i from the last index down to 1, swap i with a draw below i + 1.
    template <typename T>
    void shuffle(std::vector<T>& list)
    {
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 1; --i) {
            int32_t j = nextInt(i + 1);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

private:
    uint32_t myX, myY, myZ, myW, myV, myAddend;
};

} // namespace tessel::layout::composition::bric
