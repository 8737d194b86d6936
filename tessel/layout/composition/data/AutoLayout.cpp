#include "layout/composition/data/AutoLayout.h"

#include "layout/composition/data/AreaLists.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

bool sameAreas(const std::vector<LayoutAreaPtr>& a, const std::vector<LayoutAreaPtr>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(a[i] && b[i] && a[i]->equals(*b[i])))
            return false;
    return true;
}


AutoLayout::AutoLayout(std::string id, std::vector<LayoutAreaPtr> elements, std::optional<Color> backgroundColor,
                       float x, float y, float width, float height, int32_t zIndex, float rotation,
                       bool constraintsComplied)
    : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied),
      myElements(std::move(elements)), myBackgroundColor(std::move(backgroundColor))
{
}

bool AutoLayout::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const AutoLayout*>(&other);
    return o && sameGeometry(*o) && myId == o->myId && myRotation == o->myRotation &&
           myBackgroundColor == o->myBackgroundColor && sameAreas(myElements, o->myElements);
}

int32_t AutoLayout::hashCode() const
{
    int32_t h = combine(hashGeometry(), util::internal::hashText(myId));
    h = combine(h, hashFloatNumber(myRotation));
    h = combine(h, myBackgroundColor ? myBackgroundColor->hashCode() : 0);
    return combine(h, hashElements(myElements));
}

std::string AutoLayout::toString() const
{
    std::string list = "[";
    for (size_t i = 0; i < myElements.size(); ++i)
        list += (i ? ", " : "") + (myElements[i] ? myElements[i]->toString() : std::string("null"));
    list += "]";
    return "AutoLayout(id =" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) + ", width=" +
           floatText(myWidth) + ", height=" + floatText(myHeight) + ", zIndex=" + std::to_string(myZIndex) +
           ", elements:" + list + ", constraintsComplied=" + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
