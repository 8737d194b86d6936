#include "curation/internal/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/InvalidArgument.h"

namespace tessel::curation::internal {

namespace {

std::chrono::year_month_day civilDate(int64_t days)
{
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}

} // namespace

DateTime::DateTime(double epochMillis) : myMillis(epochMillis)
{
    if (!std::isfinite(epochMillis))
        throw tessel::internal::InvalidArgument("A date needs a finite time value.");
}

DateTime DateTime::ofDate(int32_t year, int32_t month, int32_t day)
{
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (month < 1 || month > 12 || day < 1 || day > 31 || !date.ok())
        throw tessel::internal::InvalidArgument("Invalid date: year " + std::to_string(year) + ", month "
                                                + std::to_string(month) + ", day " + std::to_string(day) + ".");
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return DateTime(static_cast<double>(days) * static_cast<double>(millisPerDay));
}

int64_t DateTime::daysSinceEpoch() const
{
    return static_cast<int64_t>(std::floor(myMillis / static_cast<double>(millisPerDay)));
}

int32_t DateTime::year() const
{
    return static_cast<int32_t>(civilDate(daysSinceEpoch()).year());
}

int32_t DateTime::month() const
{
    return static_cast<int32_t>(static_cast<unsigned>(civilDate(daysSinceEpoch()).month()));
}

int32_t DateTime::dayOfMonth() const
{
    return static_cast<int32_t>(static_cast<unsigned>(civilDate(daysSinceEpoch()).day()));
}

int32_t DateTime::hour() const
{
    const double intoDay = myMillis - static_cast<double>(daysSinceEpoch()) * static_cast<double>(millisPerDay);
    const auto h = static_cast<int32_t>(std::floor(intoDay / static_cast<double>(millisPerHour)));
    return h < 0 ? 0 : (h > 23 ? 23 : h);
}

int32_t DateTime::weekdayFromSunday() const
{
    return static_cast<int32_t>(
        std::chrono::weekday(std::chrono::sys_days(std::chrono::days(daysSinceEpoch()))).c_encoding());
}

int32_t DateTime::isoWeekday() const
{
    return static_cast<int32_t>(
        std::chrono::weekday(std::chrono::sys_days(std::chrono::days(daysSinceEpoch()))).iso_encoding());
}

DateTime DateTime::startOfDay() const
{
    return DateTime(static_cast<double>(daysSinceEpoch()) * static_cast<double>(millisPerDay));
}

std::string DateTime::toString() const
{
    const auto date = civilDate(daysSinceEpoch());
    const double intoDay = myMillis - static_cast<double>(daysSinceEpoch()) * static_cast<double>(millisPerDay);
    const auto ms = static_cast<int64_t>(std::floor(intoDay));
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(ms / millisPerHour), static_cast<int>(ms / 60000 % 60),
                  static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

} // namespace tessel::curation::internal
