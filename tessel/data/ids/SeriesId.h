#pragma once

#include "data/ids/GroupId.h"

namespace tessel::data {

// The identifier of a series.
class TESSEL_EXPORT SeriesId : public GroupId
{
public:
    explicit SeriesId(std::string value);
    // The identifier generated from the media ids (order-free).
    static SeriesId fromMediaIds(const std::vector<MediaId>& ids);

    bool operator==(const SeriesId& other) const { return value() == other.value(); }
    std::strong_ordering operator<=>(const SeriesId& other) const { return compare(other) <=> 0; }

protected:
    const char* prefix() const override;
};

} // namespace tessel::data
