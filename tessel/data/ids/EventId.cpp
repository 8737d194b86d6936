#include "data/ids/EventId.h"

#include "data/ids/GenerateId.h"

namespace tessel::data {

EventId::EventId(std::string value) : GroupId(std::move(value)) {}

EventId EventId::fromMediaIds(const std::vector<MediaId>& ids)
{
    return EventId(internal::generateId(ids));
}

const char* EventId::prefix() const
{
    return "EventId(value=";
}

} // namespace tessel::data
