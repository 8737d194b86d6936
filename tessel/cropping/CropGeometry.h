#pragma once

#include <vector>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

// The window geometry shared by every crop mode; pixel space unless named.
namespace tessel::layout::crop::internal {

// The largest size with the target's aspect ratio that fits the image.
TESSEL_EXPORT geometry::Size largestCropSize(const geometry::Size& imageSize, const geometry::Size& targetSize);
// The crop size centred in the image.
TESSEL_EXPORT geometry::Rect centeredWindow(const geometry::Size& imageSize, const geometry::Size& cropSize);
// A window of the crop size centred on the focus, pushed back into the image.
TESSEL_EXPORT geometry::Rect placeCentered(const geometry::Size& imageSize, const geometry::Size& cropSize,
                                           const geometry::Offset& focus);
// Clamped into the unit square, empty boxes dropped, then widened for hair and chin room.
TESSEL_EXPORT std::vector<geometry::Rect> prepareFaceBoxes(const std::vector<geometry::Rect>& faces);
// Relative boxes scaled by the size.
TESSEL_EXPORT std::vector<geometry::Rect> toAbsoluteRects(const geometry::Size& size,
                                                          const std::vector<geometry::Rect>& boxes);
// The window over the faces (pixels): their common box when it fits, else the largest face.
TESSEL_EXPORT geometry::Rect placeOverFaces(const geometry::Size& imageSize, const geometry::Size& cropSize,
                                            const std::vector<geometry::Rect>& boxes);

} // namespace tessel::layout::crop::internal
