#pragma once

#include <cstdint>
#include <vector>

#include "TesselExport.h"
#include "cropping/Transformation.h"
#include "data/media/VisionedMediaItem.h"
#include "data/vision/SaliencyMap.h"
#include "data/vision/SaliencyRegion.h"
#include "geometry/Rect.h"

namespace tessel::layout::crop {

// Chooses the window of a photo that a frame of another aspect ratio shows:
// as large as the photo allows, over its faces and salient content. Results
// depend on the arguments alone. Face boxes are fractions of the photo.
class TESSEL_EXPORT RegionOfInterestCropper
{
public:
    using Faces = std::vector<geometry::Rect>;

    data::Transformation focusOnFaces(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                      int32_t targetHeight, const Faces& faces) const;
    data::Transformation focusOnSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                         int32_t targetHeight, const tessel::data::SaliencyMap& saliencyMap) const;
    // An absent region gives the centred window.
    data::Transformation focusOnSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                         int32_t targetHeight, const tessel::data::SaliencyRegion* saliencyRegion) const;
    data::Transformation focusOnFacesAndSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                                 int32_t targetHeight, const Faces& faces,
                                                 const tessel::data::SaliencyMap& saliencyMap) const;
    // An absent region makes this focusOnFaces.
    data::Transformation focusOnFacesAndSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                                 int32_t targetHeight, const Faces& faces,
                                                 const tessel::data::SaliencyRegion* saliencyRegion) const;
    data::Transformation focusOnFacesAndSaliency(const tessel::data::VisionedMediaItem& mediaItem,
                                                 int32_t targetWidth, int32_t targetHeight) const;
};

// The combined crop with a map, its failure stored for the host: nothing on failure.
TESSEL_EXPORT data::TransformationPtr focusOnFacesAndSaliencySafety(
    const RegionOfInterestCropper& cropper, int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
    int32_t targetHeight, const RegionOfInterestCropper::Faces& faces, const tessel::data::SaliencyMap& saliencyMap);

} // namespace tessel::layout::crop
