#include "layout/composition/data/LayoutItemId.h"

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::layout::composition::data {

LayoutItemId::LayoutItemId(std::string value) : myValue(std::move(value))
{
    if (util::internal::isBlank(myValue))
        throw tessel::internal::InvalidArgument(std::string("Requires a non blank String as identifier"));
}

std::strong_ordering LayoutItemId::operator<=>(const LayoutItemId& other) const
{
    return util::internal::compareUtf16(myValue, other.myValue) <=> 0;
}

int32_t LayoutItemId::hashCode() const
{
    return util::internal::hashText(myValue);
}

} // namespace tessel::layout::composition::data
