#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::curation::internal {

// An instant on the UTC calendar, held as milliseconds since the epoch.
// Every calendar quantity is read in UTC; no time zone takes part.
class TESSEL_EXPORT DateTime
{
public:
    static constexpr int64_t millisPerDay = 86400000;
    static constexpr int64_t millisPerHour = 3600000;

    // Fails as an invalid argument for a value that is not finite.
    explicit DateTime(double epochMillis);
    static DateTime fromEpochMillis(int64_t epochMillis) { return DateTime(static_cast<double>(epochMillis)); }
    // 00:00 UTC of the date; fails as an invalid argument for a day the month does not have.
    static DateTime ofDate(int32_t year, int32_t month, int32_t day);

    double epochMillis() const { return myMillis; }
    int32_t year() const;
    // 1 to 12.
    int32_t month() const;
    // 1 to 31.
    int32_t dayOfMonth() const;
    // 0 to 23.
    int32_t hour() const;
    // Sunday 0, Monday 1 ... Saturday 6.
    int32_t weekdayFromSunday() const;
    // Monday 1 ... Sunday 7.
    int32_t isoWeekday() const;
    // 00:00 UTC of the own day.
    DateTime startOfDay() const;

    DateTime plusDays(int64_t days) const { return plusMillis(static_cast<double>(days * millisPerDay)); }
    DateTime plusHours(int64_t hours) const { return plusMillis(static_cast<double>(hours * millisPerHour)); }
    DateTime plusMillis(double millis) const { return DateTime(myMillis + millis); }
    DateTime minusDays(int64_t days) const { return plusDays(-days); }

    // "2024-05-12T10:30:00.000Z"; a fraction of a millisecond is not written.
    std::string toString() const;

    auto operator<=>(const DateTime& other) const { return myMillis <=> other.myMillis; }
    bool operator==(const DateTime& other) const { return myMillis == other.myMillis; }

private:
    int64_t daysSinceEpoch() const;

    double myMillis;
};

} // namespace tessel::curation::internal
