#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "data/quality/ImageQualityParameters.h"
#include "geometry/Size.h"

namespace tessel::data {

// The technical quality check of one photo: its parameters and the size of
// the image they were measured for.
class TESSEL_EXPORT ImageQualityAssessment
{
public:
    ImageQualityAssessment(const ImageQualityParameters& parameters, const geometry::Size& imageSize)
        : myParameters(parameters), myImageSize(imageSize)
    {
    }

    const ImageQualityParameters& parameters() const { return myParameters; }
    const geometry::Size& imageSize() const { return myImageSize; }

    bool operator==(const ImageQualityAssessment& other) const;
    // The parameters without resolution, then the image size.
    int32_t hashCode() const;
    // "ImageQualityParameters(sharpness=..., imageSize=Size(...))", without resolution and blocks.
    std::string toString() const;

private:
    ImageQualityParameters myParameters;
    geometry::Size myImageSize;
};

using ImageQualityAssessmentPtr = std::shared_ptr<const ImageQualityAssessment>;

} // namespace tessel::data
