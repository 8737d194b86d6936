#include "layout/composition/data/ImageArea.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using util::internal::floatText;

ImageArea::ImageArea(std::string id, std::string mediaId, std::optional<crop::data::Transformation> transformation,
                     std::shared_ptr<const svg::SVGMask> mask, float x, float y, float width, float height,
                     int32_t zIndex, float rotation, bool constraintsComplied)
    : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied),
      myMediaId(std::move(mediaId)), myTransformation(std::move(transformation)), myMask(std::move(mask))
{
}

bool ImageArea::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const ImageArea*>(&other);
    return o && sameGeometry(*o) && myId == o->myId && myMediaId == o->myMediaId &&
           myTransformation == o->myTransformation;
}

int32_t ImageArea::hashCode() const
{
    using namespace util::internal;
    int32_t h = combine(hashGeometry(), util::internal::hashText(myId));
    h = combine(h, util::internal::hashText(myMediaId));
    return combine(h, myTransformation ? myTransformation->hashCode() : 0);
}

std::string ImageArea::toString() const
{
    return "ImageArea(id=" + myId + ", mediaId=" + myMediaId + ",x=" + floatText(myX) + ", y=" + floatText(myY) +
           ", width=" + floatText(myWidth) + ", height=" + floatText(myHeight) +
           ", zIndex=" + std::to_string(myZIndex) +
           ", transformation=" + (myTransformation ? myTransformation->toString() : std::string("null")) +
           ", constraintsComplied = " + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
