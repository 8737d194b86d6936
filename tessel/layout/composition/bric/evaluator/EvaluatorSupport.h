#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "layout/composition/bric/BricNode.h"
#include "layout/composition/data/ImageItem.h"

namespace tessel::layout::composition::bric::evaluator {

// A leaf whose item is a photo.
inline const item::ImageItem* imageOf(const BricNode& leaf)
{
    return leaf.value ? leaf.value->getImageItem() : nullptr;
}

// Fills target with the photo leaves, reusing its storage from the previous tree.
inline void assignImageLeaves(std::optional<std::vector<BricNode*>>& target, const std::vector<BricNode*>& leaves)
{
    if (!target)
        target.emplace();
    target->clear();
    for (BricNode* leaf : leaves)
        if (imageOf(*leaf))
            target->push_back(leaf);
}

// The mean summed in double precision; NaN for no values.
inline float meanOf(const std::vector<float>& values)
{
    if (values.empty())
        return NAN;
    double sum = 0.0;
    for (float v : values)
        sum += v;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

// max(0, |1 - min(a, b) / max(a, b)| - t); NaN when a or b is NaN.
inline float aspectRatioDeviation(float a, float b, float t)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    float d = std::fabs(1.0f - std::fmin(a, b) / std::fmax(a, b)) - t;
    return d > 0.0f ? d : 0.0f;
}

} // namespace tessel::layout::composition::bric::evaluator
