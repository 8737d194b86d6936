#include "data/media/SaliencyRegionUtils.h"

#include <cmath>
#include <vector>

#include "geometry/RectFunctions.h"
#include "data/vision/SaliencyRegionExtractor.h"

namespace tessel::internal {

namespace {

float largerOf(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return a >= b ? a : b;
}

float smallerOf(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return a <= b ? a : b;
}

} // namespace

geometry::Rect SaliencyRegionUtils::expandFaceBox(const geometry::Rect& box) const
{
    const float x = box.getLeft();
    const float y = box.getTop();
    const float w = box.getWidth();
    const float h = box.getHeight();
    const float margin = sideMargin * w;
    const float up = y <= topThreshold ? y : topMargin * h;
    const float left = largerOf(0.0f, x - margin);
    const float top = largerOf(0.0f, y - up);
    const float right = smallerOf(1.0f, x + w + margin);
    const float bottom = y + h;
    return geometry::Rect(left, top, right - left, bottom - top);
}

std::optional<geometry::Rect> SaliencyRegionUtils::regionOfInterest(const data::VisionDescriptors* descriptors,
                                                                    float width, float height) const
{
    if (!descriptors)
        return std::nullopt;
    std::vector<geometry::Rect> boxes;
    if (descriptors->faces())
        for (const data::Face& face : *descriptors->faces()) {
            const geometry::Rect expanded = expandFaceBox(face.boundingBox());
            boxes.emplace_back(expanded.getLeft() * width, expanded.getTop() * height, expanded.getWidth() * width,
                               expanded.getHeight() * height);
        }
    data::SaliencyRegionPtr region = descriptors->saliencyRegion();
    if (!region && descriptors->saliencyMap())
        region = SaliencyRegionExtractor().extract(*descriptors->saliencyMap());
    if (region) {
        const float sx = width / static_cast<float>(region->width());
        const float sy = height / static_cast<float>(region->height());
        const geometry::Rect& r = region->minimumBoundingRect();
        boxes.emplace_back(r.getLeft() * sx, r.getTop() * sy, r.getWidth() * sx, r.getHeight() * sy);
    }
    return geometry::boundingBox(boxes);
}

SaliencyRegionUtils::Range SaliencyRegionUtils::aspectRatioRange(const data::VisionDescriptors* descriptors,
                                                                 int32_t width, int32_t height) const
{
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const std::optional<geometry::Rect> r = regionOfInterest(descriptors, w, h);
    if (!r)
        return Range{w / h, w / h};
    const float widest = w / r->getHeight();
    const float narrowest = r->getWidth() / h;
    return Range{std::fmin(widest, narrowest), std::fmax(widest, narrowest)};
}

SaliencyRegionUtils::Range aspectRatioRange(const data::VisionedMediaItem& item)
{
    return SaliencyRegionUtils().aspectRatioRange(&item, item.width(), item.height());
}

} // namespace tessel::internal
