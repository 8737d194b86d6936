#include "layout/composition/modifier/ImageTransformer.h"

#include <cmath>
#include <vector>

#include "cropping/RegionOfInterestCropper.h"
#include "data/vision/SaliencyRegionExtractor.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"
#include "util/Hashing.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::modifier {

using crop::data::Transformation;
using node::LayoutNode;
using util::internal::truncateToInt32;

namespace {

// The larger of two floats where NaN wins and +0 beats -0.
float larger(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::nanf("");
    if (a == b)
        return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

float fillScale(float w, float h, const item::ImageItem& item)
{
    return larger(w / item.getOriginalWidth(), h / item.getOriginalHeight());
}

int32_t ceilToInt(float v)
{
    return truncateToInt32(std::ceil(static_cast<double>(v)));
}

bool hasVisionContent(const tessel::data::VisionDescriptors& d)
{
    return (d.faces() && !d.faces()->empty()) || d.saliencyMap() || d.saliencyRegion();
}

Transformation contentAwareCrop(const LayoutNode& node, const item::ImageItem& item,
                                const tessel::data::VisionDescriptors& vision)
{
    const float w = node.getWidth();
    const float h = node.getHeight();
    const float s = fillScale(w, h, item);
    const int32_t iw = ceilToInt(item.getOriginalWidth() * s);
    const int32_t ih = ceilToInt(item.getOriginalHeight() * s);
    const int32_t tw = ceilToInt(w);
    const int32_t th = ceilToInt(h);

    tessel::data::SaliencyRegionPtr region = vision.saliencyRegion();
    if (!region && vision.saliencyMap())
        region = tessel::internal::SaliencyRegionExtractor().extract(*vision.saliencyMap());

    crop::RegionOfInterestCropper::Faces faces;
    const bool hasFaceList = vision.faces() != nullptr;
    if (hasFaceList)
        for (const auto& face : *vision.faces())
            faces.push_back(face.boundingBox());

    crop::RegionOfInterestCropper cropper;
    if (region) {
        const Transformation t = hasFaceList ? cropper.focusOnFacesAndSaliency(iw, ih, tw, th, faces, region.get())
                                             : cropper.focusOnSaliency(iw, ih, tw, th, region.get());
        return Transformation(t.cropRect(), s);
    }
    if (!faces.empty())
        return Transformation(cropper.focusOnFaces(iw, ih, tw, th, faces).cropRect(), s);
    return ImageTransformer::centerCrop(node, item);
}

} // namespace

Transformation ImageTransformer::centerCrop(const LayoutNode& node, const item::ImageItem& item)
{
    const float w = node.getWidth();
    const float h = node.getHeight();
    const float s = fillScale(w, h, item);
    const float sw = item.getOriginalWidth() * s;
    const float sh = item.getOriginalHeight() * s;
    const geometry::Rect visible((sw - w) * 0.5f, (sh - h) * 0.5f, w, h);
    return Transformation(geometry::normalize(visible, truncateToInt32(sw), truncateToInt32(sh)), s);
}

void ImageTransformer::modify(LayoutNode& root, const data::LayoutDescription& description) const
{
    std::vector<const item::ImageItem*> images;
    for (const auto& item : description.getItems()->getItems())
        if (auto* image = dynamic_cast<const item::ImageItem*>(item.get()))
            images.push_back(image);
    const bool contentAware = description.getConfiguration().getScaleMode() == data::ScaleMode::ASPECT_FILL_CONTENT_AWARE;

    for (LayoutNode* n : root.collect(true, true)) {
        if (n->getType() != node::NodeType::IMAGE)
            continue;
        const item::ImageItem* image = nullptr;
        for (const auto* candidate : images)
            if (candidate->getId().getValue() == n->getId()) {
                image = candidate;
                break;
            }
        if (!image)
            continue;
        const float r = n->getWidth() / n->getHeight();
        const auto& vision = image->getVisionDescriptors();
        const bool fits = r == image->getAspectRatio();
        if (contentAware && vision && hasVisionContent(*vision) && !fits) {
            n->setTransformation(contentAwareCrop(*n, *image, *vision));
        } else if (fits) {
            n->setTransformation(Transformation(geometry::Rect(0.0f, 0.0f, 1.0f, 1.0f),
                                                fillScale(n->getWidth(), n->getHeight(), *image)));
        } else {
            n->setTransformation(centerCrop(*n, *image));
        }
    }
}

bool ImageTransformer::equals(const Modifier& other) const
{
    return dynamic_cast<const ImageTransformer*>(&other) != nullptr;
}

int32_t ImageTransformer::hashCode() const
{
    return util::internal::hashText("ImageTransformer");
}

} // namespace tessel::layout::composition::modifier
