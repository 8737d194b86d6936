#pragma once

#include <string>
#include <vector>

#include "curation/CuratedMediaItem.h"

namespace tessel::curation::internal::data {

// A group of the cover ranking's head with the top labels and moments it holds.
class TESSEL_EXPORT ShuffleGroup
{
public:
    explicit ShuffleGroup(int32_t rankingId) : myRankingId(rankingId) {}

    CuratedMediaItemList& items() { return myItems; }
    const CuratedMediaItemList& items() const { return myItems; }
    int32_t rankingId() const { return myRankingId; }
    std::vector<int32_t>& categories() { return myCategories; }
    const std::vector<int32_t>& categories() const { return myCategories; }
    std::vector<std::string>& moments() { return myMoments; }
    const std::vector<std::string>& moments() const { return myMoments; }

    bool operator==(const ShuffleGroup& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    CuratedMediaItemList myItems;
    int32_t myRankingId;
    std::vector<int32_t> myCategories;
    std::vector<std::string> myMoments;
};

} // namespace tessel::curation::internal::data
