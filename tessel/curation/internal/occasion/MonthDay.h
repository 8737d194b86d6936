#pragma once

#include <cstdint>
#include <string>

#include "curation/internal/DateTime.h"

namespace tessel::curation::internal::occasion {

// A day of the year without the year; ranges are not checked.
struct MonthDay
{
    int32_t month;
    int32_t day;

    // Positive when the instant's month-day lies after this one within a year, 0 on the same day.
    int32_t compareWith(const DateTime& instant) const
    {
        const int32_t m = instant.month();
        return m == month ? instant.dayOfMonth() - day : m - month;
    }
    bool operator==(const MonthDay&) const = default;
    int32_t hashCode() const { return static_cast<int32_t>(static_cast<uint32_t>(month) * 31u + static_cast<uint32_t>(day)); }
    std::string toString() const
    {
        return "MonthDay(month=" + std::to_string(month) + ", day=" + std::to_string(day) + ")";
    }
};

} // namespace tessel::curation::internal::occasion
