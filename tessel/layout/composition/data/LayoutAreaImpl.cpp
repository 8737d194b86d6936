#include "layout/composition/data/LayoutAreaImpl.h"

#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using util::internal::floatText;

bool LayoutAreaImpl::equals(const LayoutArea& other) const
{
    auto* o = dynamic_cast<const LayoutAreaImpl*>(&other);
    return o && sameGeometry(*o);
}

std::string LayoutAreaImpl::toString() const
{
    return "LayoutArea(id=" + myId + ", width=" + floatText(myWidth) + ", height=" + floatText(myHeight) +
           ", x=" + floatText(myX) + ", y=" + floatText(myY) + ", zIndex=" + std::to_string(myZIndex) + ")";
}

} // namespace tessel::layout::composition::data
