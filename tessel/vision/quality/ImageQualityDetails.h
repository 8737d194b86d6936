#pragma once

#include "TesselExport.h"
#include "data/media/VisionedMediaItem.h"
#include "data/quality/ImageQualityRating.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"
#include "vision/image/PlatformImage.h"
#include "vision/quality/ImageOperations.h"

namespace tessel::vision::quality::ai {

// The rating of a photo placed with a crop (pixels of the full photo) at a
// printed size (cm): from the stored block results where they cover the crop,
// else from the visible part of the supplied photo, else resolution only.
class TESSEL_EXPORT ImageQualityDetails
{
public:
    data::ImageQualityRating getResolutionRating(const data::VisionedMediaItem& item, const geometry::Rect& crop,
                                                 const geometry::Size& printedSize) const;
    // Fails with ImageQualitySizeException for a large photo analysed or
    // supplied below 1000 pixels on its shorter edge.
    data::ImageQualityRating getImageQualityRating(const data::VisionedMediaItem& item, const geometry::Rect& crop,
                                                   const geometry::Size& printedSize,
                                                   const image::PlatformImage* image) const;
    data::ImageQualityRating createImageQualityRating(bool detailed, const geometry::Rect& crop,
                                                      const geometry::Size& itemSize, const geometry::Size& printedSize,
                                                      double summarized, double sharpness, double noise,
                                                      double texture, double jpeg, double resolution) const;

private:
    internal::ImageOperations myOperations;
};

// Width and height divided by the digital zoom ratio when it is at least 1.
TESSEL_EXPORT geometry::Size effectiveSize(const data::VisionedMediaItem& item);

} // namespace tessel::vision::quality::ai
