#pragma once

#include <vector>

#include "curation/internal/occasion/Rule.h"

namespace tessel::curation::internal::occasion {

// The given weekdays, Sunday 0, Monday 1 ... Saturday 6.
class TESSEL_EXPORT SpecificWeekdayRule : public Rule
{
public:
    // Repeated weekdays count once; the first occurrence keeps its place.
    explicit SpecificWeekdayRule(const std::vector<int32_t>& weekdays);
    const std::vector<int32_t>& weekdays() const { return myWeekdays; }

    bool matches(double instant) const override;
    bool operator==(const SpecificWeekdayRule& other) const;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::vector<int32_t> myWeekdays;
};

} // namespace tessel::curation::internal::occasion
