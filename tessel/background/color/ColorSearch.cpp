#include "background/color/ColorSearch.h"

#include <cmath>

#include "base/NullReference.h"

namespace tessel::vision::internal::color {

size_t findNearestColorIndex(const std::vector<ColorValue>& colors, const ColorValue& reference)
{
    if (colors.empty())
        throw tessel::internal::NullReference();
    size_t best = 0;
    float bestDistance = colors[0].distance(reference);
    for (size_t i = 1; i < colors.size(); ++i) {
        const float d = colors[i].distance(reference);
        // NaN is larger than every number: a NaN best is beaten by any number.
        if (!std::isnan(d) && (std::isnan(bestDistance) || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

ColorValue findNearestColor(const std::vector<ColorValue>& colors, const ColorValue& reference)
{
    return colors[findNearestColorIndex(colors, reference)];
}

} // namespace tessel::vision::internal::color
