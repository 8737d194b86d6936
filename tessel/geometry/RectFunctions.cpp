#include "geometry/RectFunctions.h"

#include <cmath>
#include <limits>

#include "base/NoSuchElement.h"
#include "util/Truncate.h"

namespace tessel::geometry {

namespace {

float smallerOf(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    if (a == b)
        return std::signbit(a) ? a : b;
    return a < b ? a : b;
}

float largerOf(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    if (a == b)
        return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

float clamp(float value, float lower, float upper)
{
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

// Numeric order with NaN above every number and -0.0 below +0.0.
bool greaterInTotalOrder(float a, float b)
{
    if (std::isnan(a))
        return !std::isnan(b);
    if (std::isnan(b))
        return false;
    if (a == b)
        return !std::signbit(a) && std::signbit(b);
    return a > b;
}

float sixDecimals(float q)
{
    const float scaled = q * 1000000.0f;
    const float rounded = std::nearbyint(scaled); // ties to even in the default rounding mode
    return rounded / 1000000.0f;
}

int32_t truncateSaturating(float value)
{
    return tessel::util::internal::truncateToInt32(value);
}

} // namespace

float area(const Rect& r)
{
    return r.getWidth() * r.getHeight();
}

Offset getCenter(const Rect& r)
{
    return Offset(r.getLeft() + r.getWidth() * 0.5f, r.getTop() + r.getHeight() * 0.5f);
}

Rect translate(const Rect& r, float dx, float dy)
{
    return Rect(r.getLeft() + dx, r.getTop() + dy, r.getWidth(), r.getHeight());
}

Rect plus(const Rect& r, const Offset& offset)
{
    return Rect(r.getLeft() + offset.getX(), r.getTop() + offset.getY(), r.getWidth(), r.getHeight());
}

Rect minus(const Rect& r, const Offset& offset)
{
    return Rect(r.getLeft() - offset.getX(), r.getTop() - offset.getY(), r.getWidth(), r.getHeight());
}

Rect scale(const Rect& r, float factor)
{
    return Rect(r.getLeft() * factor, r.getTop() * factor, r.getWidth() * factor, r.getHeight() * factor);
}

Rect relativeTo(const Rect& r, const Rect& o)
{
    return Rect(r.getLeft() / o.getWidth(), r.getTop() / o.getHeight(), r.getWidth() / o.getWidth(),
                r.getHeight() / o.getHeight());
}

Rect normalize(const Rect& r, int32_t width, int32_t height)
{
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return Rect(sixDecimals(r.getLeft() / w), sixDecimals(r.getTop() / h), sixDecimals(r.getWidth() / w),
                sixDecimals(r.getHeight() / h));
}

Rect normalizeClamped(const Rect& r, int32_t width, int32_t height)
{
    const Rect n = normalize(r, width, height);
    const float left = clamp(n.getLeft(), 0.0f, 1.0f);
    const float top = clamp(n.getTop(), 0.0f, 1.0f);
    const float w = clamp(n.getWidth(), 0.0f, 1.0f - left);
    const float h = clamp(n.getHeight(), 0.0f, 1.0f - top);
    return Rect(left, top, w, h);
}

bool contains(const Rect& r, int32_t x, int32_t y)
{
    return contains(r, static_cast<float>(x), static_cast<float>(y));
}

bool contains(const Rect& r, float x, float y)
{
    return r.getLeft() <= x && x < r.getRight() && r.getTop() <= y && y < r.getBottom();
}

bool contains(const Rect& r, const Rect& o)
{
    const auto within = [](float v, float lower, float upper) { return lower <= v && v <= upper; };
    return within(o.getLeft(), r.getLeft(), r.getRight()) && within(o.getRight(), r.getLeft(), r.getRight())
        && within(o.getTop(), r.getTop(), r.getBottom()) && within(o.getBottom(), r.getTop(), r.getBottom());
}

bool encloses(const Rect& r, const Rect& o)
{
    return !(r.getLeft() > o.getLeft() || o.getRight() > r.getRight() || r.getTop() > o.getTop()
             || o.getBottom() > r.getBottom());
}

bool enclosesAll(const Rect& r, const std::vector<Rect>& others)
{
    for (const Rect& o : others)
        if (!encloses(r, o))
            return false;
    return true;
}

bool intersects(const Rect& r, const Rect& o)
{
    return !(r.getLeft() > o.getRight() || o.getLeft() > r.getRight() || r.getTop() > o.getBottom()
             || o.getTop() > r.getBottom());
}

std::optional<Rect> intersect(const Rect& r, const Rect& o)
{
    const float l = largerOf(r.getLeft(), o.getLeft());
    const float t = largerOf(r.getTop(), o.getTop());
    const float rr = smallerOf(r.getRight(), o.getRight());
    const float b = smallerOf(r.getBottom(), o.getBottom());
    if (l < rr && t < b)
        return Rect(l, t, rr - l, b - t);
    return std::nullopt;
}

float intersectionOverUnion(const Rect& r, const std::optional<Rect>& other)
{
    if (!other)
        return 0.0f;
    const Rect& o = *other;
    float iw = smallerOf(r.getRight(), o.getRight()) - largerOf(r.getLeft(), o.getLeft());
    if (iw < 0.0f)
        iw = 0.0f;
    float ih = smallerOf(r.getBottom(), o.getBottom()) - largerOf(r.getTop(), o.getTop());
    if (ih < 0.0f)
        ih = 0.0f;
    const float inter = iw * ih;
    const float sum = r.getWidth() * r.getHeight() + o.getWidth() * o.getHeight();
    return inter / (sum - inter);
}

float distanceTo(const Rect& r, const Rect& o)
{
    const float horizontal = std::fabs(r.getLeft() - o.getLeft());
    const float widths = r.getWidth() + o.getWidth();
    double dx = static_cast<double>(horizontal) - static_cast<double>(widths) * 0.5;
    if (dx <= 0.0)
        dx = 0.0;
    const float vertical = std::fabs(r.getTop() - o.getTop());
    const float heights = r.getHeight() + o.getHeight();
    double dy = static_cast<double>(vertical) - static_cast<double>(heights) * 0.5;
    if (dy <= 0.0)
        dy = 0.0;
    if (std::isinf(dx) || std::isinf(dy))
        return std::numeric_limits<float>::infinity();
    if (std::isnan(dx) || std::isnan(dy))
        return NAN;
    return static_cast<float>(std::hypot(dx, dy));
}

Rect largestByArea(const std::vector<Rect>& rects)
{
    if (rects.empty())
        throw internal::NoSuchElement();
    size_t best = 0;
    float bestArea = rects[0].getWidth() * rects[0].getHeight();
    for (size_t i = 1; i < rects.size(); ++i) {
        const float candidate = rects[i].getWidth() * rects[i].getHeight();
        if (greaterInTotalOrder(candidate, bestArea)) {
            best = i;
            bestArea = candidate;
        }
    }
    return rects[best];
}

std::optional<Rect> boundingBox(const std::vector<Rect>& rects)
{
    if (rects.empty())
        return std::nullopt;
    if (rects.size() == 1)
        return rects.front();
    float minLeft = rects[0].getLeft();
    for (const Rect& r : rects)
        minLeft = smallerOf(minLeft, r.getLeft());
    float minTop = rects[0].getTop();
    for (const Rect& r : rects)
        minTop = smallerOf(minTop, r.getTop());
    float maxRight = rects[0].getRight();
    for (const Rect& r : rects)
        maxRight = largerOf(maxRight, r.getRight());
    float maxBottom = rects[0].getBottom();
    for (const Rect& r : rects)
        maxBottom = largerOf(maxBottom, r.getBottom());
    return Rect(minLeft, minTop, maxRight - minLeft, maxBottom - minTop);
}

Rect toRect(const Size& s, float left, float top)
{
    return Rect(left, top, s.getWidth(), s.getHeight());
}

float getAspectRatio(const Size& s)
{
    return s.getWidth() / s.getHeight();
}

bool isHorizontal(const Size& s)
{
    return s.getWidth() >= s.getHeight();
}

int32_t getWidthInt(const Size& s)
{
    return truncateSaturating(s.getWidth());
}

int32_t getHeightInt(const Size& s)
{
    return truncateSaturating(s.getHeight());
}

} // namespace tessel::geometry
