#include "entries/CropEntries.h"

#include "cropping/SaliencyWindow.h"

namespace tessel::entries {

namespace {

TransformationPtr share(const Transformation& t)
{
    return std::make_shared<const Transformation>(t);
}

} // namespace

std::shared_ptr<RegionOfInterestCropper> createRegionOfInterestCropper()
{
    return std::make_shared<RegionOfInterestCropper>();
}

TransformationPtr focusOnFaces(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih, int32_t tw, int32_t th,
                               const std::vector<geometry::Rect>& faces)
{
    return share(cropper.focusOnFaces(iw, ih, tw, th, faces));
}

TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper, const data::VisionedMediaItem& item,
                                          int32_t tw, int32_t th)
{
    return share(cropper.focusOnFacesAndSaliency(item, tw, th));
}

TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih, int32_t tw,
                                          int32_t th, const std::vector<geometry::Rect>& faces,
                                          const data::SaliencyMap& map)
{
    return share(cropper.focusOnFacesAndSaliency(iw, ih, tw, th, faces, map));
}

TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih, int32_t tw,
                                          int32_t th, const std::vector<geometry::Rect>& faces,
                                          const data::SaliencyRegion* region)
{
    return share(cropper.focusOnFacesAndSaliency(iw, ih, tw, th, faces, region));
}

TransformationPtr focusOnSaliency(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih, int32_t tw,
                                  int32_t th, const data::SaliencyMap& map)
{
    return share(cropper.focusOnSaliency(iw, ih, tw, th, map));
}

TransformationPtr focusOnSaliency(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih, int32_t tw,
                                  int32_t th, const data::SaliencyRegion* region)
{
    return share(cropper.focusOnSaliency(iw, ih, tw, th, region));
}

TransformationPtr createTransformation(const geometry::Rect& cropRect, float scale)
{
    return std::make_shared<const Transformation>(cropRect, scale);
}

geometry::Size saliencyMapSize(const data::SaliencyMap& map)
{
    return layout::crop::internal::saliencyMapSize(map);
}

std::optional<geometry::Rect> salientBoundingRect(const data::SaliencyMap& map)
{
    return layout::crop::internal::salientBoundingRect(map);
}

TransformationPtr focusOnFacesAndSaliencySafety(const RegionOfInterestCropper& cropper, int32_t iw, int32_t ih,
                                                int32_t tw, int32_t th, const std::vector<geometry::Rect>& faces,
                                                const data::SaliencyMap& map)
{
    return layout::crop::focusOnFacesAndSaliencySafety(cropper, iw, ih, tw, th, faces, map);
}

} // namespace tessel::entries
