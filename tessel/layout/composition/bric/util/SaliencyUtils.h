#pragma once

#include <optional>

#include "layout/composition/bric/BricNode.h"
#include "layout/composition/data/XorWowRandom.h"

namespace tessel::layout::composition::bric::util {

// Saliency aspect ratios and weights of a tree; salient photos get a random crop ratio.
class TESSEL_EXPORT SaliencyUtils
{
public:
    static std::optional<float> calculateSaliencyAspectRatio(BricNode& node, XorWowRandom& random, bool enabled);
};

} // namespace tessel::layout::composition::bric::util
