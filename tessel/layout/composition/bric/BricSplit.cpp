#include "layout/composition/bric/BricSplit.h"

#include "layout/composition/data/XorWowRandom.h"

namespace tessel::layout::composition::bric {

BricSplit randomSplit(XorWowRandom& random)
{
    return random.nextInt(0, 2) == 0 ? BricSplit::V : BricSplit::H;
}

} // namespace tessel::layout::composition::bric
