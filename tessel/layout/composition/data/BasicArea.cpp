#include "layout/composition/data/BasicArea.h"

#include "layout/composition/data/Layout.h"
#include "layout/composition/data/LayoutReference.h"
#include "layout/composition/data/LayoutTextArea.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

LayoutTextArea::~LayoutTextArea() = default;
LayoutReference::~LayoutReference() = default;
Layout::~Layout() = default;

int32_t BasicArea::hashGeometry() const
{
    int32_t h = hashFloatNumber(myWidth);
    h = combine(h, hashFloatNumber(myHeight));
    h = combine(h, hashFloatNumber(myX));
    h = combine(h, hashFloatNumber(myY));
    h = combine(h, myZIndex);
    return combine(h, hashBool(myConstraintsComplied));
}

int32_t BasicArea::hashTextFields(const std::string& text, std::optional<int32_t> fontSize,
                            const std::optional<Color>& fontColor, const std::optional<Color>& backgroundColor)
{
    int32_t h = util::internal::hashText(text);
    h = combine(h, fontSize ? *fontSize : 0);
    h = combine(h, fontColor ? fontColor->hashCode() : 0);
    return combine(h, backgroundColor ? backgroundColor->hashCode() : 0);
}

std::string BasicArea::colorText(const std::optional<Color>& color)
{
    return color ? color->toString() : "null";
}

std::string BasicArea::sizeText(std::optional<int32_t> size)
{
    return size ? std::to_string(*size) : "null";
}

} // namespace tessel::layout::composition::data
