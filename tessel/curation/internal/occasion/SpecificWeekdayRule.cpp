#include "curation/internal/occasion/SpecificWeekdayRule.h"

#include <algorithm>

#include "curation/internal/DateTime.h"
#include "util/Text.h"

namespace tessel::curation::internal::occasion {

SpecificWeekdayRule::SpecificWeekdayRule(const std::vector<int32_t>& weekdays)
{
    for (int32_t day : weekdays)
        if (std::find(myWeekdays.begin(), myWeekdays.end(), day) == myWeekdays.end())
            myWeekdays.push_back(day);
}

bool SpecificWeekdayRule::matches(double instant) const
{
    const int32_t weekday = DateTime(instant).weekdayFromSunday();
    return std::find(myWeekdays.begin(), myWeekdays.end(), weekday) != myWeekdays.end();
}

bool SpecificWeekdayRule::operator==(const SpecificWeekdayRule& other) const
{
    if (myWeekdays.size() != other.myWeekdays.size())
        return false;
    return std::all_of(myWeekdays.begin(), myWeekdays.end(), [&](int32_t day) {
        return std::find(other.myWeekdays.begin(), other.myWeekdays.end(), day) != other.myWeekdays.end();
    });
}

int32_t SpecificWeekdayRule::hashCode() const
{
    // A set's hash: the sum of its elements' hashes, whatever their order.
    uint32_t sum = 0;
    for (int32_t day : myWeekdays)
        sum += static_cast<uint32_t>(day);
    return static_cast<int32_t>(sum);
}

std::string SpecificWeekdayRule::toString() const
{
    return "SpecificWeekdayRule(weekdays="
        + util::internal::joinListOf(myWeekdays, [](int32_t day) { return std::to_string(day); }) + ")";
}

} // namespace tessel::curation::internal::occasion
