#pragma once

#include "curation/internal/occasion/MonthDay.h"
#include "curation/internal/occasion/Rule.h"

namespace tessel::curation::internal::occasion {

// Every year the month-days from start to end inclusive; over the year end when start lies after end.
class TESSEL_EXPORT DateRangeRule : public Rule
{
public:
    DateRangeRule(MonthDay start, MonthDay end) : myStart(start), myEnd(end) {}
    const MonthDay& start() const { return myStart; }
    const MonthDay& end() const { return myEnd; }

    bool matches(double instant) const override;
    bool operator==(const DateRangeRule&) const = default;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    MonthDay myStart;
    MonthDay myEnd;
};

} // namespace tessel::curation::internal::occasion
