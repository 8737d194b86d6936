#include "data/vision/SaliencyRegionExtractor.h"

#include <cmath>
#include <limits>

#include "util/Truncate.h"

namespace tessel::internal {

data::SaliencyRegionPtr SaliencyRegionExtractor::extract(const data::SaliencyMap& map) const
{
    const int32_t width = map.width();
    const int32_t height = map.height();
    if (height < 1 || width < 1)
        return nullptr;
    const std::vector<float>& data = map.data();
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t maxX = -1;
    int32_t maxY = -1;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)] >= saliencyThreshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0)
        return nullptr;
    const float boxWidth = static_cast<float>(maxX - minX);
    const float boxHeight = static_cast<float>(maxY - minY);
    if (!(boxWidth > 0.0f) || !(boxHeight > 0.0f))
        return nullptr;
    std::vector<int32_t> columns(static_cast<size_t>(width), 0);
    std::vector<int32_t> rows(static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const float scaled = data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)] * scale;
            if (std::isnan(scaled))
                continue;
            const int32_t value = util::internal::truncateToInt32(scaled);
            if (value >= integerSaliencyThreshold) {
                // wrapping 32-bit sums, as the profiles are 32-bit integers
                columns[static_cast<size_t>(x)] = static_cast<int32_t>(static_cast<uint32_t>(columns[static_cast<size_t>(x)]) + static_cast<uint32_t>(value));
                rows[static_cast<size_t>(y)] = static_cast<int32_t>(static_cast<uint32_t>(rows[static_cast<size_t>(y)]) + static_cast<uint32_t>(value));
            }
        }
    for (size_t i = 1; i < columns.size(); ++i)
        columns[i] = static_cast<int32_t>(static_cast<uint32_t>(columns[i]) + static_cast<uint32_t>(columns[i - 1]));
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i] = static_cast<int32_t>(static_cast<uint32_t>(rows[i]) + static_cast<uint32_t>(rows[i - 1]));
    return std::make_shared<data::SaliencyRegion>(width, height,
                                                  geometry::Rect(static_cast<float>(minX), static_cast<float>(minY),
                                                                 boxWidth, boxHeight),
                                                  std::move(columns), std::move(rows));
}

} // namespace tessel::internal
