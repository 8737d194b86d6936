#include "curation/internal/occasion/DateRangeRule.h"

#include "util/Hashing.h"

namespace tessel::curation::internal::occasion {

bool DateRangeRule::matches(double instant) const
{
    const DateTime date(instant);
    const int32_t order = myStart.month != myEnd.month ? myStart.month - myEnd.month : myStart.day - myEnd.day;
    const int32_t fromStart = myStart.compareWith(date);
    const int32_t fromEnd = myEnd.compareWith(date);
    if (order <= 0)
        return fromStart >= 0 && fromEnd <= 0;
    return fromStart >= 0 || fromEnd <= 0;
}

int32_t DateRangeRule::hashCode() const
{
    return util::internal::combine(myStart.hashCode(), myEnd.hashCode());
}

std::string DateRangeRule::toString() const
{
    return "DateRangeRule(start=" + myStart.toString() + ", end=" + myEnd.toString() + ")";
}

} // namespace tessel::curation::internal::occasion
