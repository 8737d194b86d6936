#pragma once

#include "layout/composition/data/AutoLayout.h"

namespace tessel::layout::composition {

// How alike two finished layouts look, by the positions of their areas.
class TESSEL_EXPORT AutoLayoutSimilarity
{
public:
    static const AutoLayoutSimilarity& instance();

    // 1 minus the placeholder distance of the two layouts.
    double similarity(const data::AutoLayout& a, const data::AutoLayout& b) const;
    // Strictly above 0.8 (as a single-precision value).
    bool isSimilar(const data::AutoLayout& a, const data::AutoLayout& b) const;
};

} // namespace tessel::layout::composition
