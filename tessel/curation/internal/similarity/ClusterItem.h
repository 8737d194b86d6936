#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/ids/SeriesId.h"
#include "util/Hashing.h"

namespace tessel::curation::internal::similarity {

// Series detection's working record of one element.
template <typename T>
struct ClusterItem
{
    T value;
    std::optional<tessel::data::SeriesId> seriesId;

    bool operator==(const ClusterItem& other) const { return value == other.value && seriesId == other.seriesId; }
    int32_t hashCode(const std::function<int32_t(const T&)>& valueHash) const
    {
        return util::internal::combine(valueHash(value), seriesId ? seriesId->hashCode() : 0);
    }
    std::string toString(const std::function<std::string(const T&)>& valueText) const
    {
        return "ClusterItem(value=" + valueText(value) + ", seriesId=" + (seriesId ? seriesId->toString() : "null")
            + ")";
    }
};

} // namespace tessel::curation::internal::similarity
