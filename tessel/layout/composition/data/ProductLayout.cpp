#include "layout/composition/data/ProductLayout.h"

#include "layout/composition/data/AreaLists.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

ProductLayout::ProductLayout(std::string id, std::vector<AutoLayoutPtr> layouts, float x, float y, float width,
                             float height, bool constraintsComplied)
    : myId(std::move(id)), myLayouts(std::move(layouts)), myX(x), myY(y), myWidth(width), myHeight(height),
      myConstraintsComplied(constraintsComplied)
{
    myElements.assign(myLayouts.begin(), myLayouts.end());
}

bool ProductLayout::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const ProductLayout*>(&other);
    return o && myId == o->myId && myWidth == o->myWidth && myHeight == o->myHeight && myX == o->myX &&
           myY == o->myY && sameElements(myLayouts, o->myLayouts) && myConstraintsComplied == o->myConstraintsComplied;
}

int32_t ProductLayout::hashCode() const
{
    int32_t h = hashText(myId);
    h = combine(h, hashFloatNumber(myWidth));
    h = combine(h, hashFloatNumber(myHeight));
    h = combine(h, hashFloatNumber(myX));
    h = combine(h, hashFloatNumber(myY));
    h = combine(h, 0);
    h = combine(h, hashElements(myLayouts));
    h = combine(h, hashFloatNumber(0.0f));
    return combine(h, hashBool(myConstraintsComplied));
}

std::string ProductLayout::toString() const
{
    return "ProductLayout(id =" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) +
           ", width=" + floatText(myWidth) + ", height=" + floatText(myHeight) + ", zIndex=0)";
}

} // namespace tessel::layout::composition::data
