#pragma once

#include <cstdint>
#include <string>

#include "curation/CuratedMediaItem.h"

namespace tessel::curation {

// Ranked items, best first, and how many leading ones form the selection.
class TESSEL_EXPORT Ranking
{
public:
    Ranking(CuratedMediaItemList value, int32_t limit) : myValue(std::move(value)), myLimit(limit) {}
    explicit Ranking(CuratedMediaItemList value)
        : myValue(std::move(value)), myLimit(static_cast<int32_t>(myValue.size()))
    {
    }

    const CuratedMediaItemList& value() const { return myValue; }
    int32_t limit() const { return myLimit; }

    bool operator==(const Ranking& other) const { return myLimit == other.myLimit && listEquals(myValue, other.myValue); }
    int32_t hashCode() const;
    std::string toString() const;

private:
    CuratedMediaItemList myValue;
    int32_t myLimit;
};

} // namespace tessel::curation
