#pragma once

#include "data/ids/GroupId.h"

namespace tessel::data {

// The identifier of a moment.
class TESSEL_EXPORT MomentId : public GroupId
{
public:
    explicit MomentId(std::string value);
    // The identifier generated from the media ids (order-free).
    static MomentId fromMediaIds(const std::vector<MediaId>& ids);

    bool operator==(const MomentId& other) const { return value() == other.value(); }
    std::strong_ordering operator<=>(const MomentId& other) const { return compare(other) <=> 0; }

protected:
    const char* prefix() const override;
};

} // namespace tessel::data
