#include "data/ids/MediaId.h"

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::data {

MediaId::MediaId(std::string value) : myValue(std::move(value))
{
    if (util::internal::isBlank(myValue))
        throw internal::InvalidArgument("Requires a non blank String as identifier");
}

std::strong_ordering MediaId::operator<=>(const MediaId& other) const
{
    return util::internal::compareUtf16(myValue, other.myValue) <=> 0;
}

int32_t MediaId::hashCode() const
{
    return util::internal::hashText(myValue);
}

std::string MediaId::toString() const
{
    return "MediaId(value=" + myValue + ")";
}

} // namespace tessel::data
