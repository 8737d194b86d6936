#pragma once

#include <functional>
#include <optional>

#include "TesselExport.h"
#include "data/vision/Face.h"
#include "geometry/Rect.h"

namespace tessel::data {

// Builds a face; validates in build().
class TESSEL_EXPORT FaceBuilder
{
public:
    FaceBuilder() = default;

    const std::optional<geometry::Rect>& boundingBox() const { return myBoundingBox; }
    float captureQuality() const { return myCaptureQuality; }
    FaceBuilder& setBoundingBox(std::optional<geometry::Rect> box) { myBoundingBox = box; return *this; }
    FaceBuilder& setCaptureQuality(float quality) { myCaptureQuality = quality; return *this; }

    // Fails as an invalid argument without a box or with a quality outside 0..1.
    Face build() const;

private:
    std::optional<geometry::Rect> myBoundingBox;
    float myCaptureQuality = 0.0f;
};

// Runs the action on an empty builder and builds it.
TESSEL_EXPORT Face face(const std::function<void(FaceBuilder&)>& configure);

} // namespace tessel::data
