#include "layout/composition/data/XorWowRandom.h"

#include <bit>

#include "base/InvalidArgument.h"

namespace tessel::layout::composition::bric {

XorWowRandom::XorWowRandom(int64_t seed)
{
    uint32_t lo = static_cast<uint32_t>(static_cast<uint64_t>(seed));
    uint32_t hi = static_cast<uint32_t>(static_cast<uint64_t>(seed) >> 32);
    myX = lo;
    myY = hi;
    myZ = 0;
    myW = 0;
    myV = ~lo;
    myAddend = (lo << 10) ^ (hi >> 4);
    if ((myX | myY | myZ | myW | myV) == 0)
        throw tessel::internal::InvalidArgument(std::string("Initial state must have at least one non-zero element."));
    for (int i = 0; i < 64; ++i)
        nextInt();
}

int32_t XorWowRandom::nextInt()
{
    uint32_t t = myX ^ (myX >> 2);
    myX = myY;
    myY = myZ;
    myZ = myW;
    myW = myV;
    myV = (myV ^ (myV << 4)) ^ (t ^ (t << 1));
    myAddend += 362437u;
    return static_cast<int32_t>(myAddend + myV);
}

int32_t XorWowRandom::nextBits(int bitCount)
{
    // An output is drawn even for no bits, so that every draw advances the sequence alike.
    uint32_t out = static_cast<uint32_t>(nextInt());
    return bitCount == 0 ? 0 : static_cast<int32_t>(out >> (32 - bitCount));
}

int32_t XorWowRandom::nextInt(int32_t from, int32_t until)
{
    if (from >= until)
        throw tessel::internal::InvalidArgument("Random range is empty: [" + std::to_string(from) + ", " +
                                        std::to_string(until) + ").");
    int64_t n64 = static_cast<int64_t>(until) - from;
    if (n64 <= INT32_MAX) {
        int32_t n = static_cast<int32_t>(n64);
        if ((n & -n) == n)
            return from + nextBits(std::countr_zero(static_cast<uint32_t>(n)));
        int32_t bits, value;
        do {
            bits = static_cast<int32_t>(static_cast<uint32_t>(nextInt()) >> 1);
            value = bits % n;
        } while (static_cast<int64_t>(bits) - value + (n - 1) > INT32_MAX);
        return from + value;
    }
    while (true) {
        int32_t r = nextInt();
        if (r >= from && r < until)
            return r;
    }
}

float XorWowRandom::nextFloat()
{
    return static_cast<float>(nextBits(24)) / static_cast<float>(1 << 24);
}

} // namespace tessel::layout::composition::bric
