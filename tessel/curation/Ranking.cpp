#include "curation/Ranking.h"

#include "util/Hashing.h"

namespace tessel::curation {

int32_t Ranking::hashCode() const
{
    return util::internal::combine(listHash(myValue), myLimit);
}

std::string Ranking::toString() const
{
    return "Ranking(value=" + listText(myValue) + ", limit=" + std::to_string(myLimit) + ")";
}

} // namespace tessel::curation
