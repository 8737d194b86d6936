#include "layout/composition/autolayout/AutoLayoutSimilarity.h"

#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/distance/LayoutDistance.h"

namespace tessel::layout::composition {

const AutoLayoutSimilarity& AutoLayoutSimilarity::instance()
{
    static const AutoLayoutSimilarity similarity;
    return similarity;
}

double AutoLayoutSimilarity::similarity(const data::AutoLayout& a, const data::AutoLayout& b) const
{
    const AutoLayoutMapper mapper;
    const auto first = mapper.toLayoutNode(a);
    const auto second = mapper.toLayoutNode(b);
    return 1.0 - internal::distance::LayoutDistance::instance().calculate(
                     *first, *second, internal::distance::DistanceMeasurement::PLACEHOLDER);
}

bool AutoLayoutSimilarity::isSimilar(const data::AutoLayout& a, const data::AutoLayout& b) const
{
    return similarity(a, b) > static_cast<double>(0.8f);
}

} // namespace tessel::layout::composition
