#include "background/internal/XorWowRandom.h"

#include <bit>

namespace tessel::background::internal {

XorWowRandom::XorWowRandom(int32_t seed)
    : myX(uint32_t(seed)), myY(0), myZ(0), myW(0), myV(~uint32_t(seed)), myAddend(uint32_t(seed) << 10)
{
    for (int i = 0; i < 64; ++i)
        nextInt();
}

int32_t XorWowRandom::nextInt()
{
    uint32_t t = myX;
    t = t ^ (t >> 2);
    myX = myY;
    myY = myZ;
    myZ = myW;
    const uint32_t v0 = myV;
    myW = v0;
    myV = (t ^ (t << 1)) ^ v0 ^ (v0 << 4);
    myAddend += 362437u;
    return int32_t(myV + myAddend);
}

int32_t XorWowRandom::nextInt(int32_t bound)
{
    const uint32_t n = uint32_t(bound);
    if ((n & (n - 1)) == 0) {
        const int bits = std::countr_zero(n);
        return bits == 0 ? 0 : int32_t(uint32_t(nextInt()) >> (32 - bits));
    }
    while (true) {
        const int32_t r = int32_t(uint32_t(nextInt()) >> 1);
        const int32_t m = r % bound;
        if (int32_t(uint32_t(r) - uint32_t(m) + uint32_t(bound - 1)) >= 0)
            return m;
    }
}

} // namespace tessel::background::internal
