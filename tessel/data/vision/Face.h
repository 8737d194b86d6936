#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Rect.h"

namespace tessel::data {

class FaceBuilder;

// A detected face: its box relative to the photo (0..1) and how well it is captured.
class TESSEL_EXPORT Face
{
public:
    const geometry::Rect& boundingBox() const { return myBoundingBox; }
    float captureQuality() const { return myCaptureQuality; }

    bool operator==(const Face& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    friend class FaceBuilder;
    Face(const geometry::Rect& boundingBox, float captureQuality)
        : myBoundingBox(boundingBox), myCaptureQuality(captureQuality)
    {
    }

    geometry::Rect myBoundingBox;
    float myCaptureQuality;
};

} // namespace tessel::data
