#include "layout/composition/data/TextArea.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using util::internal::floatText;

TextArea::TextArea(std::string id, std::string text, float x, float y, float width, float height, int32_t zIndex,
       float rotation)
    : TextArea(std::move(id), std::move(text), std::nullopt, std::nullopt, std::nullopt, x, y, width, height, zIndex,
         rotation, true)
{
}

TextArea::TextArea(std::string id, std::string text, std::optional<int32_t> fontSize, std::optional<Color> fontColor,
       std::optional<Color> backgroundColor, float x, float y, float width, float height, int32_t zIndex,
       float rotation, bool constraintsComplied)
    : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied), myText(std::move(text)),
      myFontSize(fontSize), myFontColor(std::move(fontColor)), myBackgroundColor(std::move(backgroundColor))
{
}

bool TextArea::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const TextArea*>(&other);
    return o && sameGeometry(*o) && myId == o->myId && myText == o->myText && myFontSize == o->myFontSize &&
           myFontColor == o->myFontColor && myBackgroundColor == o->myBackgroundColor;
}

int32_t TextArea::hashCode() const
{
    return util::internal::combine(util::internal::combine(hashGeometry(), util::internal::hashText(myId)),
                                   hashTextFields(myText, myFontSize, myFontColor, myBackgroundColor));
}

std::string TextArea::toString() const
{
    return "TextArea(id=" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) + ", width=" + floatText(myWidth) +
           ", height=" + floatText(myHeight) + ", text=" + myText + ", fontSize=" + sizeText(myFontSize) +
           ", zIndex = " + std::to_string(myZIndex) + ", fontColor = " + colorText(myFontColor) +
           ", backgroundColor = " + colorText(myBackgroundColor) +
           ", constraintsComplied = " + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
