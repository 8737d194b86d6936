#include "data/ids/GroupId.h"

#include <typeinfo>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::data {

GroupId::GroupId(std::string value) : myValue(std::move(value))
{
    if (util::internal::isBlank(myValue))
        throw internal::InvalidArgument("Requires a non blank String as identifier");
}

GroupId::~GroupId() = default;

bool GroupId::equals(const GroupId& other) const
{
    return typeid(*this) == typeid(other) && myValue == other.myValue;
}

int32_t GroupId::hashCode() const
{
    return util::internal::hashText(myValue);
}

std::string GroupId::toString() const
{
    return std::string(prefix()) + myValue + ")";
}

int GroupId::compare(const GroupId& other) const
{
    return util::internal::compareUtf16(myValue, other.myValue);
}

} // namespace tessel::data
