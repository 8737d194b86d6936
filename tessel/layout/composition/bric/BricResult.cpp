#include "layout/composition/bric/BricResult.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric {

using namespace util::internal;

bool BricResult::isBetterThan(const BricResult* other) const
{
    if (!other)
        return true;
    if (myCompliesHardContraints != other->myCompliesHardContraints)
        return myCompliesHardContraints;
    return other->myLoss > myLoss;
}

bool BricResult::operator==(const BricResult& o) const
{
    return myLoss == o.myLoss && *myRoot == *o.myRoot && myCompliesHardContraints == o.myCompliesHardContraints &&
           myIndex == o.myIndex;
}

int32_t BricResult::hashCode() const
{
    int32_t h = hashFloatNumber(myLoss);
    h = combine(h, myRoot->hashCode());
    h = combine(h, hashBool(myCompliesHardContraints));
    return combine(h, myIndex);
}

std::string BricResult::toString() const
{
    return "BricResult(loss=" + floatText(myLoss) + ", root=" + myRoot->toString() +
           ", compliesHardContraints=" + (myCompliesHardContraints ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::bric
