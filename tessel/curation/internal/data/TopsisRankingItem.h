#pragma once

#include <string>

#include "curation/CuratedMediaItem.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::curation::internal::data {

// A cover candidate with its closeness score.
class TopsisRankingItem
{
public:
    TopsisRankingItem(float topsisScore, bool isSmartSelected, CuratedMediaItemPtr item)
        : myTopsisScore(topsisScore), myIsSmartSelected(isSmartSelected), myItem(std::move(item))
    {
    }

    float topsisScore() const { return myTopsisScore; }
    bool isSmartSelected() const { return myIsSmartSelected; }
    const CuratedMediaItemPtr& item() const { return myItem; }

    // Scores equal bit for bit (0.0 and -0.0 differ).
    bool operator==(const TopsisRankingItem& other) const
    {
        return util::internal::hashFloat(myTopsisScore) == util::internal::hashFloat(other.myTopsisScore)
            && myIsSmartSelected == other.myIsSmartSelected && CuratedItemEqual()(myItem, other.myItem);
    }
    int32_t hashCode() const
    {
        using namespace util::internal;
        return combine(combine(hashFloat(myTopsisScore), hashBool(myIsSmartSelected)), myItem->hashCode());
    }
    std::string toString() const
    {
        return "TopsisRankingItem(topsisScore=" + util::internal::floatText(myTopsisScore)
            + ", isSmartSelected=" + (myIsSmartSelected ? "true" : "false") + ", item=" + myItem->toString() + ")";
    }

private:
    float myTopsisScore;
    bool myIsSmartSelected;
    CuratedMediaItemPtr myItem;
};

} // namespace tessel::curation::internal::data
