#include "layout/composition/bric/AspectRatioFallbackCalculator.h"

namespace tessel::layout::composition::bric {

std::vector<float> AspectRatioFallbackCalculator::horizontalStripAspectRatios(const geometry::Rect& a)
{
    return {a.getWidth() / (0.4f * a.getHeight()), a.getWidth() / (0.6f * a.getHeight())};
}

std::vector<float> AspectRatioFallbackCalculator::verticalStripAspectRatios(const geometry::Rect& a)
{
    return {0.4f * a.getWidth() / a.getHeight(), 0.6f * a.getWidth() / a.getHeight()};
}

} // namespace tessel::layout::composition::bric
