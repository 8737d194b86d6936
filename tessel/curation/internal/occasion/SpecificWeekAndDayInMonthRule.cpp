#include "curation/internal/occasion/SpecificWeekAndDayInMonthRule.h"

#include "curation/internal/DateTime.h"
#include "util/Hashing.h"

namespace tessel::curation::internal::occasion {

bool SpecificWeekAndDayInMonthRule::matches(double instant) const
{
    const DateTime date(instant);
    const int32_t year = date.year();
    const int32_t firstWeekday = DateTime::ofDate(year, myMonth, 1).isoWeekday();
    const int32_t targetDay = myWeekNumber * myDayOfWeek - firstWeekday + 1;
    const DateTime target = DateTime::ofDate(year, myMonth, targetDay);
    const int32_t tolerance = calendarToleranceDays();
    const DateTime day0 = date.startOfDay();
    return target.minusDays(tolerance) <= day0 && day0 <= target.plusDays(tolerance);
}

int32_t SpecificWeekAndDayInMonthRule::hashCode() const
{
    return util::internal::combine(util::internal::combine(myMonth, myWeekNumber), myDayOfWeek);
}

std::string SpecificWeekAndDayInMonthRule::toString() const
{
    return "SpecificWeekAndDayInMonthRule(month=" + std::to_string(myMonth) + ", weekNumber="
        + std::to_string(myWeekNumber) + ", dayOfWeek=" + std::to_string(myDayOfWeek) + ")";
}

} // namespace tessel::curation::internal::occasion
