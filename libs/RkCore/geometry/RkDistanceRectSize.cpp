#include "RkDistanceRectSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
int truncatedPixels(const RkDistance& distance)
{
    // Not-a-number and values beyond the integer range would be undefined
    // when converted; they become 0 or the nearest limit.
    const double pixels = distance.value(RkDistanceUnit(UNIT_PIXEL));
    if (std::isnan(pixels))
        return 0;
    return int(std::clamp(pixels, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
} // namespace

RkDistanceRectSize::RkDistanceRectSize(const RkDistance& width, const RkDistance& height)
    : myWidth(width), myHeight(height)
{
}

RkDistanceRectSize RkDistanceRectSize::fromPixelSize(const QSize& size)
{
    const RkDistanceUnit pixel(UNIT_PIXEL);
    return RkDistanceRectSize(RkDistance(size.width(), pixel), RkDistance(size.height(), pixel));
}

bool RkDistanceRectSize::isRatioNormalized() const
{
    return myHeight < myWidth;
}

RkDistanceRectSize RkDistanceRectSize::ratioNormalized() const
{
    RkDistanceRectSize copy(*this);
    if (!isRatioNormalized())
        copy.tilt();
    return copy;
}

RkDistance RkDistanceRectSize::largest() const
{
    return myHeight > myWidth ? myHeight : myWidth;
}

RkDistance RkDistanceRectSize::smallest() const
{
    return myHeight < myWidth ? myHeight : myWidth;
}

bool RkDistanceRectSize::isValid() const
{
    return myWidth.isValid() && myHeight.isValid();
}

QSize RkDistanceRectSize::sizeInPixel() const
{
    return QSize(truncatedPixels(myWidth), truncatedPixels(myHeight));
}

void RkDistanceRectSize::tilt()
{
    std::swap(myWidth, myHeight);
}

RkDistanceRectSize RkDistanceRectSize::scaled(const RkDistanceRectSize& bounds, Qt::AspectRatioMode mode) const
{
    const QSize size = ratioNormalized().sizeInPixel().scaled(bounds.ratioNormalized().sizeInPixel(), mode);
    return fromPixelSize(size);
}

RkDistanceRectSize RkDistanceRectSize::scaledInto(const RkDistanceRectSize& bounds,
                                                  const RkDistanceRectSize& minimum) const
{
    const bool landscape = isRatioNormalized();
    RkDistanceRectSize result = scaled(bounds, Qt::KeepAspectRatio);
    const RkDistanceRectSize lowest = minimum.ratioNormalized();
    if (result.height() < lowest.height())
        result.setHeight(lowest.height());
    if (!landscape)
        result.tilt();
    return result;
}

RkDistanceRectSize RkDistanceRectSize::scaledOutOf(const RkDistanceRectSize& bounds,
                                                   const RkDistanceRectSize& maximum) const
{
    const bool landscape = isRatioNormalized();
    RkDistanceRectSize result = scaled(bounds, Qt::KeepAspectRatioByExpanding);
    const RkDistanceRectSize highest = maximum.ratioNormalized();
    if (result.width() > highest.width())
        result.setWidth(highest.width());
    if (!landscape)
        result.tilt();
    return result;
}
