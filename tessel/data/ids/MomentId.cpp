#include "data/ids/MomentId.h"

#include "data/ids/GenerateId.h"

namespace tessel::data {

MomentId::MomentId(std::string value) : GroupId(std::move(value)) {}

MomentId MomentId::fromMediaIds(const std::vector<MediaId>& ids)
{
    return MomentId(internal::generateId(ids));
}

const char* MomentId::prefix() const
{
    return "MomentId(value=";
}

} // namespace tessel::data
