#include "cropping/RegionOfInterestCropper.h"

#include <string>

#include "base/InvalidArgument.h"
#include "base/SafeOperations.h"
#include "cropping/CropGeometry.h"
#include "cropping/SaliencyWindow.h"
#include "data/vision/SaliencyRegionExtractor.h"
#include "geometry/RectFunctions.h"

namespace tessel::layout::crop {

using data::Transformation;
using geometry::Rect;
using geometry::Size;
using namespace internal;
using tessel::internal::InvalidArgument;

namespace {

void checkSizes(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth, int32_t targetHeight)
{
    if (targetWidth < 1)
        throw InvalidArgument("TargetWidth must be greater than 0 but was " + std::to_string(targetWidth));
    if (targetHeight < 1)
        throw InvalidArgument("TargetHeight must be greater than 0 but was " + std::to_string(targetHeight));
    if (imageWidth < 1)
        throw InvalidArgument("ImageWidth must be greater than 0 but was " + std::to_string(imageWidth));
    if (imageHeight < 1)
        throw InvalidArgument("ImageHeight must be greater than 0 but was " + std::to_string(imageHeight));
}

void checkSquare(int32_t width, int32_t height)
{
    if (width != height)
        throw InvalidArgument("SaliencyMap must be square e.g. 64x64 but was " + std::to_string(width) + "x"
                              + std::to_string(height));
}

struct Sizes
{
    Size image;
    Size crop;
    int32_t w;
    int32_t h;
};

Sizes sizesOf(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth, int32_t targetHeight)
{
    const Size image(imageWidth, imageHeight);
    const Size crop = largestCropSize(image, Size(targetWidth, targetHeight));
    return {image, crop, int32_t(image.getWidth()), int32_t(image.getHeight())};
}

Transformation result(const Rect& window, const Sizes& s, bool clamped)
{
    return Transformation(clamped ? geometry::normalizeClamped(window, s.w, s.h) : geometry::normalize(window, s.w, s.h),
                          1.0f);
}

} // namespace

Transformation RegionOfInterestCropper::focusOnFaces(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                                     int32_t targetHeight, const Faces& faces) const
{
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    const std::vector<Rect> boxes = prepareFaceBoxes(faces);
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    return result(placeOverFaces(s.image, s.crop, toAbsoluteRects(s.image, boxes)), s, false);
}

Transformation RegionOfInterestCropper::focusOnSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                                        int32_t targetHeight,
                                                        const tessel::data::SaliencyMap& saliencyMap) const
{
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    checkSquare(saliencyMap.width(), saliencyMap.height());
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    return result(placeOverSaliency(s.image, s.crop, saliencyMap), s, false);
}

Transformation RegionOfInterestCropper::focusOnSaliency(int32_t imageWidth, int32_t imageHeight, int32_t targetWidth,
                                                        int32_t targetHeight,
                                                        const tessel::data::SaliencyRegion* saliencyRegion) const
{
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    if (saliencyRegion)
        checkSquare(saliencyRegion->width(), saliencyRegion->height());
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    return result(placeOverSaliencyRegion(s.image, s.crop, saliencyRegion), s, false);
}

Transformation RegionOfInterestCropper::focusOnFacesAndSaliency(int32_t imageWidth, int32_t imageHeight,
                                                                int32_t targetWidth, int32_t targetHeight,
                                                                const Faces& faces,
                                                                const tessel::data::SaliencyMap& saliencyMap) const
{
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    checkSquare(saliencyMap.width(), saliencyMap.height());
    const std::vector<Rect> boxes = prepareFaceBoxes(faces);
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    const std::vector<Rect> facesInPixels = toAbsoluteRects(s.image, boxes);
    const tessel::data::SaliencyMap marked = addFacesToMap(saliencyMap, boxes);
    Rect window = placeOverSaliency(s.image, s.crop, marked);
    if (!geometry::enclosesAll(window, facesInPixels))
        window = placeOverFaces(s.image, s.crop, facesInPixels);
    return result(window, s, true);
}

Transformation RegionOfInterestCropper::focusOnFacesAndSaliency(
    int32_t imageWidth, int32_t imageHeight, int32_t targetWidth, int32_t targetHeight, const Faces& faces,
    const tessel::data::SaliencyRegion* saliencyRegion) const
{
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    if (!saliencyRegion)
        return focusOnFaces(imageWidth, imageHeight, targetWidth, targetHeight, faces);
    checkSquare(saliencyRegion->width(), saliencyRegion->height());
    const std::vector<Rect> boxes = prepareFaceBoxes(faces);
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    const std::vector<Rect> facesInPixels = toAbsoluteRects(s.image, boxes);
    const tessel::data::SaliencyRegion marked = addFacesToRegion(*saliencyRegion, boxes);
    Rect window = placeOverSaliencyRegion(s.image, s.crop, &marked);
    if (!geometry::enclosesAll(window, facesInPixels))
        window = placeOverFaces(s.image, s.crop, facesInPixels);
    return result(window, s, true);
}

Transformation RegionOfInterestCropper::focusOnFacesAndSaliency(const tessel::data::VisionedMediaItem& mediaItem,
                                                                int32_t targetWidth, int32_t targetHeight) const
{
    const int32_t imageWidth = mediaItem.width(), imageHeight = mediaItem.height();
    tessel::data::SaliencyRegionPtr region = mediaItem.saliencyRegion();
    if (!region && mediaItem.saliencyMap())
        region = tessel::internal::SaliencyRegionExtractor().extract(*mediaItem.saliencyMap());
    checkSizes(imageWidth, imageHeight, targetWidth, targetHeight);
    Faces faces;
    if (mediaItem.faces())
        for (const tessel::data::Face& face : *mediaItem.faces())
            faces.push_back(face.boundingBox());
    if (region && !faces.empty())
        return focusOnFacesAndSaliency(imageWidth, imageHeight, targetWidth, targetHeight, faces, region.get());
    if (region)
        return focusOnSaliency(imageWidth, imageHeight, targetWidth, targetHeight, region.get());
    if (!faces.empty())
        return focusOnFaces(imageWidth, imageHeight, targetWidth, targetHeight, faces);
    const Sizes s = sizesOf(imageWidth, imageHeight, targetWidth, targetHeight);
    return result(centeredWindow(s.image, s.crop), s, true);
}

data::TransformationPtr focusOnFacesAndSaliencySafety(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                                      int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                                      const RegionOfInterestCropper::Faces& faces,
                                                      const tessel::data::SaliencyMap& saliencyMap)
{
    return tessel::internal::runSafely([&] {
        return std::make_shared<const Transformation>(
            cropper.focusOnFacesAndSaliency(imageWidth, imageHeight, targetWidth, targetHeight, faces, saliencyMap));
    });
}

} // namespace tessel::layout::crop
