#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::curation::internal::occasion {

// The seasonal and holiday periods a capture instant can fall on.
enum class CalendarEvents : int32_t
{
    ValentinesDay, WomensDay, Spring, HolyWeek, EasterBreak, VatersDay, MothersDay, BeachTime, WeddingTime,
    FirstCommunion, Summer, ChildsDay, FirstDaySchool, Halloween, Winter, SnowTime, ChristmasTime, ChristmasEve,
    Weekend
};
inline constexpr int32_t calendarEventCount = 19;

TESSEL_EXPORT std::string calendarEventName(CalendarEvents event);

} // namespace tessel::curation::internal::occasion
