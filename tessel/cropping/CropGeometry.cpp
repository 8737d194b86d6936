#include "cropping/CropGeometry.h"

#include <algorithm>
#include <cmath>

#include "cropping/SaliencyCropUtils.h"
#include "data/media/SaliencyRegionUtils.h"
#include "geometry/RectFunctions.h"

namespace tessel::layout::crop::internal {

using geometry::Offset;
using geometry::Rect;
using geometry::Size;

Size largestCropSize(const Size& imageSize, const Size& targetSize)
{
    const float f = std::min(imageSize.getWidth() / targetSize.getWidth(),
                             imageSize.getHeight() / targetSize.getHeight());
    return Size(targetSize.getWidth() * f, targetSize.getHeight() * f);
}

Rect centeredWindow(const Size& imageSize, const Size& cropSize)
{
    return Rect((imageSize.getWidth() - cropSize.getWidth()) * 0.5f,
                (imageSize.getHeight() - cropSize.getHeight()) * 0.5f, cropSize.getWidth(), cropSize.getHeight());
}

Rect placeCentered(const Size& imageSize, const Size& cropSize, const Offset& focus)
{
    const auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    const float left = clamp(focus.getX() - cropSize.getWidth() * 0.5f, 0.0f,
                             std::max(imageSize.getWidth() - cropSize.getWidth(), 0.0f));
    const float top = clamp(focus.getY() - cropSize.getHeight() * 0.5f, 0.0f,
                            std::max(imageSize.getHeight() - cropSize.getHeight(), 0.0f));
    return Rect(left, top, cropSize.getWidth(), cropSize.getHeight());
}

std::vector<Rect> prepareFaceBoxes(const std::vector<Rect>& faces)
{
    const tessel::internal::SaliencyRegionUtils utils;
    std::vector<Rect> result;
    result.reserve(faces.size());
    for (const Rect& face : faces) {
        const Rect clamped = SaliencyCropUtils::instance().clampTo(face, 0.0f, 1.0f);
        if (std::isnan(clamped.getWidth() / clamped.getHeight()))
            continue;
        result.push_back(utils.expandFaceBox(clamped));
    }
    return result;
}

std::vector<Rect> toAbsoluteRects(const Size& size, const std::vector<Rect>& boxes)
{
    std::vector<Rect> result;
    result.reserve(boxes.size());
    for (const Rect& b : boxes)
        result.emplace_back(b.getLeft() * size.getWidth(), b.getTop() * size.getHeight(),
                            b.getWidth() * size.getWidth(), b.getHeight() * size.getHeight());
    return result;
}

Rect placeOverFaces(const Size& imageSize, const Size& cropSize, const std::vector<Rect>& boxes)
{
    if (boxes.empty())
        return centeredWindow(imageSize, cropSize);
    Rect area = boxes.front();
    if (boxes.size() > 1) {
        float l = boxes[0].getLeft(), t = boxes[0].getTop(), r = boxes[0].getRight(), b = boxes[0].getBottom();
        for (const Rect& box : boxes) {
            l = std::min(l, box.getLeft());
            t = std::min(t, box.getTop());
            r = std::max(r, box.getRight());
            b = std::max(b, box.getBottom());
        }
        area = Rect(l, t, r - l, b - t);
    }
    Offset focus(area.getCenterX(), area.getCenterY());
    if (area.getWidth() > cropSize.getWidth() || area.getHeight() > cropSize.getHeight()) {
        const Rect largest = geometry::largestByArea(boxes);
        focus = Offset(largest.getCenterX(), largest.getCenterY());
    }
    return placeCentered(imageSize, cropSize, focus);
}

} // namespace tessel::layout::crop::internal
