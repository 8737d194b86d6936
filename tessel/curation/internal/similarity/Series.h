#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ids/SeriesId.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::curation::internal::similarity {

// Shots with very similar content taken at the same or adjacent instants, in input order.
template <typename T>
class Series
{
public:
    Series(tessel::data::SeriesId id, std::vector<T> values) : myId(std::move(id)), myValues(std::move(values)) {}

    const tessel::data::SeriesId& id() const { return myId; }
    const std::vector<T>& values() const { return myValues; }

    bool operator==(const Series& other) const { return myId == other.myId && myValues == other.myValues; }
    // 31 x hash(id) + hash(values), the values' list hash made of the given element hash.
    int32_t hashCode(const std::function<int32_t(const T&)>& valueHash) const
    {
        return util::internal::combine(myId.hashCode(), util::internal::hashList(myValues, valueHash));
    }
    std::string toString(const std::function<std::string(const T&)>& valueText) const
    {
        return "Series(id=" + myId.toString() + ", values=" + util::internal::joinListOf(myValues, valueText) + ")";
    }

private:
    tessel::data::SeriesId myId;
    std::vector<T> myValues;
};

} // namespace tessel::curation::internal::similarity
