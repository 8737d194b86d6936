#include "curation/internal/occasion/EasterRule.h"

#include "curation/internal/DateTime.h"
#include "util/Hashing.h"

namespace tessel::curation::internal::occasion {

std::pair<int32_t, int32_t> EasterRule::easterSunday(int32_t y)
{
    const int32_t a = y % 19;
    const int32_t b = y / 100;
    const int32_t c = y % 100;
    const int32_t d = b / 4;
    const int32_t e = b % 4;
    const int32_t f = (b + 8) / 25;
    const int32_t g = (b - f + 1) / 3;
    const int32_t h = (19 * a + b - d - g + 15) % 30;
    const int32_t i = c / 4;
    const int32_t k = c % 4;
    const int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int32_t m = (a + 11 * h + 22 * l) / 451;
    const int32_t n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

bool EasterRule::matches(double instant) const
{
    const DateTime date(instant);
    const auto [month, day] = easterSunday(date.year());
    const DateTime easter = DateTime::ofDate(date.year(), month, day);
    const int32_t tolerance = calendarToleranceDays();
    const DateTime first = easter.plusDays(myStartAfterEaster).minusDays(tolerance);
    const DateTime last = easter.plusDays(myEndAfterEaster).plusDays(tolerance);
    const DateTime day0 = date.startOfDay();
    return first <= day0 && day0 <= last;
}

int32_t EasterRule::hashCode() const
{
    return util::internal::combine(myStartAfterEaster, myEndAfterEaster);
}

std::string EasterRule::toString() const
{
    return "EasterRule(startAfterEaster=" + std::to_string(myStartAfterEaster)
        + ", endAfterEaster=" + std::to_string(myEndAfterEaster) + ")";
}

} // namespace tessel::curation::internal::occasion
