#include "layout/composition/data/Headline.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using util::internal::floatText;

Headline::Headline(std::string id, std::string text, float x, float y, float width, float height, int32_t zIndex,
       float rotation)
    : Headline(std::move(id), std::move(text), std::nullopt, std::nullopt, std::nullopt, x, y, width, height, zIndex,
         rotation, true)
{
}

Headline::Headline(std::string id, std::string text, std::optional<int32_t> fontSize, std::optional<Color> fontColor,
       std::optional<Color> backgroundColor, float x, float y, float width, float height, int32_t zIndex,
       float rotation, bool constraintsComplied)
    : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied), myText(std::move(text)),
      myFontSize(fontSize), myFontColor(std::move(fontColor)), myBackgroundColor(std::move(backgroundColor))
{
}

bool Headline::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const Headline*>(&other);
    return o && sameGeometry(*o) && myId == o->myId && myText == o->myText && myFontSize == o->myFontSize &&
           myFontColor == o->myFontColor && myBackgroundColor == o->myBackgroundColor;
}

int32_t Headline::hashCode() const
{
    return util::internal::combine(util::internal::combine(hashGeometry(), util::internal::hashText(myId)),
                                   hashTextFields(myText, myFontSize, myFontColor, myBackgroundColor));
}

std::string Headline::toString() const
{
    return "Headline(id=" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) + ", width=" + floatText(myWidth) +
           ", height=" + floatText(myHeight) + ", zIndex = " + std::to_string(myZIndex) + ", text=" + myText +
           ", fontSize=" + sizeText(myFontSize) + ",fontColor = " + colorText(myFontColor) +
           ", backgroundColor = " + colorText(myBackgroundColor) +
           ", constraintsComplied = " + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
