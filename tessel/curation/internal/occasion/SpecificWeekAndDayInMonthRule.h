#pragma once

#include "curation/internal/occasion/Rule.h"

namespace tessel::curation::internal::occasion {

// One computed day of a month in the instant's own year: the day
// weekNumber x dayOfWeek - (weekday of the 1st, Monday 1 ... Sunday 7) + 1.
class TESSEL_EXPORT SpecificWeekAndDayInMonthRule : public Rule
{
public:
    SpecificWeekAndDayInMonthRule(int32_t month, int32_t weekNumber, int32_t dayOfWeek)
        : myMonth(month), myWeekNumber(weekNumber), myDayOfWeek(dayOfWeek)
    {
    }
    int32_t month() const { return myMonth; }
    int32_t weekNumber() const { return myWeekNumber; }
    int32_t dayOfWeek() const { return myDayOfWeek; }

    // Fails as an invalid argument when the computed day is not a day of the month.
    bool matches(double instant) const override;
    bool operator==(const SpecificWeekAndDayInMonthRule&) const = default;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    int32_t myMonth;
    int32_t myWeekNumber;
    int32_t myDayOfWeek;
};

} // namespace tessel::curation::internal::occasion
