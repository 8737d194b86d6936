#pragma once

#include <cstdint>
#include <optional>

#include "TesselExport.h"
#include "data/vision/VisionDescriptors.h"
#include "data/media/VisionedMediaItem.h"
#include "geometry/Rect.h"

namespace tessel::internal {

// The region of interest of a photo, the part a crop must keep, from its
// faces and its salient region.
class TESSEL_EXPORT SaliencyRegionUtils
{
public:
    // A closed range of aspect ratios.
    struct Range
    {
        float start;
        float endInclusive;
    };

    // A face box grows by this share of its width on each side ...
    static constexpr float sideMargin = 0.1f;
    // ... up to the photo's top edge when its top is at most this ...
    static constexpr float topThreshold = 0.15f;
    // ... and otherwise upwards by this share of its height.
    static constexpr float topMargin = 0.15f;

    SaliencyRegionUtils() = default;

    // The face box (relative to the photo) widened for hair and chin room; the bottom stays.
    geometry::Rect expandFaceBox(const geometry::Rect& faceBox) const;
    // The bounding box of the expanded faces and the salient region, in target units; nothing without either.
    std::optional<geometry::Rect> regionOfInterest(const data::VisionDescriptors* descriptors, float width,
                                                   float height) const;
    // The aspect ratios a crop may have while still holding the region of interest.
    Range aspectRatioRange(const data::VisionDescriptors* descriptors, int32_t width, int32_t height) const;
};

// aspectRatioRange with the item as descriptors and its own width and height.
TESSEL_EXPORT SaliencyRegionUtils::Range aspectRatioRange(const data::VisionedMediaItem& item);

} // namespace tessel::internal
