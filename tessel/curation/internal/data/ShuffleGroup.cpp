#include "curation/internal/data/ShuffleGroup.h"

#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::curation::internal::data {

using namespace util::internal;

bool ShuffleGroup::operator==(const ShuffleGroup& other) const
{
    return listEquals(myItems, other.myItems) && myRankingId == other.myRankingId
        && myCategories == other.myCategories && myMoments == other.myMoments;
}

int32_t ShuffleGroup::hashCode() const
{
    int32_t hash = listHash(myItems);
    hash = combine(hash, myRankingId);
    hash = combine(hash, hashList(myCategories, [](int32_t v) { return v; }));
    return combine(hash, hashList(myMoments, [](const std::string& v) { return hashText(v); }));
}

std::string ShuffleGroup::toString() const
{
    return "ShuffleGroup(items=" + listText(myItems) + ", rankingId=" + std::to_string(myRankingId)
        + ", categories=" + joinListOf(myCategories, [](int32_t v) { return std::to_string(v); })
        + ", moments=" + joinList(myMoments) + ")";
}

} // namespace tessel::curation::internal::data
