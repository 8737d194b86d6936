#include "layout/composition/data/ImageCaption.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using util::internal::floatText;

ImageCaption::ImageCaption(std::string id, std::string referenceId, ImageCaptionPosition position, std::string text,
                           float x, float y, float width, float height, int32_t zIndex, float rotation)
    : ImageCaption(std::move(id), std::move(referenceId), position, std::move(text), std::nullopt, std::nullopt,
                   std::nullopt, x, y, width, height, zIndex, rotation, true)
{
}

ImageCaption::ImageCaption(std::string id, std::string referenceId, ImageCaptionPosition position, std::string text,
                           std::optional<int32_t> fontSize, std::optional<Color> fontColor,
                           std::optional<Color> backgroundColor, float x, float y, float width, float height,
                           int32_t zIndex, float rotation, bool constraintsComplied)
    : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied),
      myReferenceId(std::move(referenceId)), myPosition(position), myText(std::move(text)), myFontSize(fontSize),
      myFontColor(std::move(fontColor)), myBackgroundColor(std::move(backgroundColor))
{
}

bool ImageCaption::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const ImageCaption*>(&other);
    return o && sameGeometry(*o) && myId == o->myId && myReferenceId == o->myReferenceId &&
           myPosition == o->myPosition && myText == o->myText && myFontSize == o->myFontSize &&
           myFontColor == o->myFontColor && myBackgroundColor == o->myBackgroundColor;
}

int32_t ImageCaption::hashCode() const
{
    using namespace util::internal;
    int32_t h = combine(hashGeometry(), util::internal::hashText(myId));
    h = combine(h, util::internal::hashText(myReferenceId));
    h = combine(h, static_cast<int32_t>(myPosition));
    return combine(h, hashTextFields(myText, myFontSize, myFontColor, myBackgroundColor));
}

std::string ImageCaption::toString() const
{
    return "ImageCaption(id=" + myId + ",x=" + floatText(myX) + ", y=" + floatText(myY) + ", width=" +
           floatText(myWidth) + ", height=" + floatText(myHeight) + ", referenceId=" + myReferenceId +
           ", position:" + data::toString(myPosition) + ", text=" + myText + ", fontSize=" + sizeText(myFontSize) +
           ", zIndex = " + std::to_string(myZIndex) + ", fontColor = " + colorText(myFontColor) +
           ", backgroundColor = " + colorText(myBackgroundColor) +
           ", constraintsComplied = " + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
