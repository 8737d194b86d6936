#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "geometry/Rect.h"

namespace tessel::layout::crop::data {

// The crop of a photo: the visible window in fractions of the photo's width
// and height, and the scale factor for its target.
class TESSEL_EXPORT Transformation
{
public:
    Transformation(const geometry::Rect& cropRect, float scale) : myCropRect(cropRect), myScale(scale) {}

    const geometry::Rect& cropRect() const { return myCropRect; }
    float scale() const { return myScale; }

    bool operator==(const Transformation& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    geometry::Rect myCropRect;
    float myScale;
};

using TransformationPtr = std::shared_ptr<const Transformation>;

} // namespace tessel::layout::crop::data
