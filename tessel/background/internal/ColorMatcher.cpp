#include "background/internal/ColorMatcher.h"

#include <algorithm>

#include "background/color/RGBColorValue.h"
#include "background/internal/algorithm/HungarianAlgorithm.h"
#include "base/IndexOutOfRange.h"

namespace tessel::background::internal {

using vision::internal::color::ColorValue;
using vision::internal::color::RGBColorValue;

uint64_t packedColor(const data::ColorData& entry)
{
    const std::vector<int32_t>& c = entry.colors();
    if (c.size() < 3)
        throw tessel::internal::IndexOutOfRange("Index " + std::to_string(c.size()) + " out of bounds for length "
                                                + std::to_string(c.size()));
    return uint64_t(int64_t(c[0])) | (uint64_t(int64_t(c[1])) << 8) | (uint64_t(int64_t(c[2])) << 16);
}

ColorMatcher::ColorMatcher(const std::vector<data::ColorData>& colorData)
{
    myDesignColors.reserve(colorData.size());
    for (const data::ColorData& entry : colorData)
        myDesignColors.emplace_back(vision::color::RGBColor(RGBColorValue(packedColor(entry))),
                                    entry.designElementId());
}

std::vector<data::DesignColor> ColorMatcher::match(const std::vector<ColorValue>& palette,
                                                   const std::optional<std::vector<int32_t>>& whiteList) const
{
    std::vector<const data::DesignColor*> designs;
    for (const data::DesignColor& d : myDesignColors)
        if (!whiteList || whiteList->empty()
            || std::find(whiteList->begin(), whiteList->end(), d.designElementId()) != whiteList->end())
            designs.push_back(&d);

    std::vector<algorithm::WeightedEdge> edges;
    for (size_t i = 0; i < palette.size(); ++i) {
        const auto colour = palette[i].toColor();
        std::vector<ColorIdToDistance> distances;
        distances.reserve(designs.size());
        for (const data::DesignColor* e : designs)
            distances.push_back({double(e->rgb().value().distance(colour->value(), vision::color::ColorDistance::CIE2000)),
                                 e->designElementId()});
        std::stable_sort(distances.begin(), distances.end(), [](const ColorIdToDistance& a, const ColorIdToDistance& b) {
            return a.distance < b.distance;
        });
        if (distances.size() > candidatesPerColor)
            distances.resize(candidatesPerColor);
        for (const ColorIdToDistance& d : distances)
            edges.emplace_back(int32_t(i), d.colorId, d.distance);
    }

    std::vector<data::DesignColor> answer;
    for (const algorithm::WeightedEdge& pair : algorithm::HungarianAlgorithmGraph(edges).solve())
        for (const data::DesignColor& d : myDesignColors)
            if (pair.node2() && d.designElementId() == *pair.node2()) {
                answer.push_back(d);
                break;
            }
    return answer;
}

} // namespace tessel::background::internal
