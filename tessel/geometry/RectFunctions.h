#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

// Pure functions of the geometry package over rectangles and sizes; all
// arithmetic in single precision in the order written, unless named.
namespace tessel::geometry {

TESSEL_EXPORT float area(const Rect& r);
TESSEL_EXPORT Offset getCenter(const Rect& r);
TESSEL_EXPORT Rect translate(const Rect& r, float dx, float dy);
TESSEL_EXPORT Rect plus(const Rect& r, const Offset& offset);
TESSEL_EXPORT Rect minus(const Rect& r, const Offset& offset);
TESSEL_EXPORT Rect scale(const Rect& r, float factor);
// Divided by the other's extents; the other's position plays no part.
TESSEL_EXPORT Rect relativeTo(const Rect& r, const Rect& other);
// Fractions of a W x H image, each rounded to six decimals.
TESSEL_EXPORT Rect normalize(const Rect& r, int32_t width, int32_t height);
// As normalize, then clamped into the unit square.
TESSEL_EXPORT Rect normalizeClamped(const Rect& r, int32_t width, int32_t height);
// left <= x < right and top <= y < bottom.
TESSEL_EXPORT bool contains(const Rect& r, int32_t x, int32_t y);
TESSEL_EXPORT bool contains(const Rect& r, float x, float y);
// Both edges of the other inside the closed extents; any NaN gives false.
TESSEL_EXPORT bool contains(const Rect& r, const Rect& other);
// False only when an edge of the other lies outside; NaN never gives false.
TESSEL_EXPORT bool encloses(const Rect& r, const Rect& other);
TESSEL_EXPORT bool enclosesAll(const Rect& r, const std::vector<Rect>& others);
// Touching rectangles intersect.
TESSEL_EXPORT bool intersects(const Rect& r, const Rect& other);
// The overlap with a positive extent, or nothing.
TESSEL_EXPORT std::optional<Rect> intersect(const Rect& r, const Rect& other);
// 0 when the other is absent.
TESSEL_EXPORT float intersectionOverUnion(const Rect& r, const std::optional<Rect>& other);
// Measured from the left and top edges.
TESSEL_EXPORT float distanceTo(const Rect& r, const Rect& other);
// The first of the largest by area; fails with NoSuchElement on an empty list.
TESSEL_EXPORT Rect largestByArea(const std::vector<Rect>& rects);
TESSEL_EXPORT std::optional<Rect> boundingBox(const std::vector<Rect>& rects);

TESSEL_EXPORT Rect toRect(const Size& s, float left, float top);
TESSEL_EXPORT float getAspectRatio(const Size& s);
TESSEL_EXPORT bool isHorizontal(const Size& s);
// Truncated toward zero, saturating, NaN gives 0.
TESSEL_EXPORT int32_t getWidthInt(const Size& s);
TESSEL_EXPORT int32_t getHeightInt(const Size& s);

template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
Size sizeOf(A width, B height)
{
    return Size(static_cast<float>(width), static_cast<float>(height));
}

} // namespace tessel::geometry
