#pragma once

#include "data/ids/GroupId.h"

namespace tessel::data {

// The identifier of an event.
class TESSEL_EXPORT EventId : public GroupId
{
public:
    explicit EventId(std::string value);
    // The identifier generated from the media ids (order-free).
    static EventId fromMediaIds(const std::vector<MediaId>& ids);

    bool operator==(const EventId& other) const { return value() == other.value(); }
    std::strong_ordering operator<=>(const EventId& other) const { return compare(other) <=> 0; }

protected:
    const char* prefix() const override;
};

} // namespace tessel::data
