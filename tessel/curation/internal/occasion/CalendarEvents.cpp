#include "curation/internal/occasion/CalendarEvents.h"

namespace tessel::curation::internal::occasion {

std::string calendarEventName(CalendarEvents event)
{
    static constexpr const char* names[calendarEventCount] = {
        "ValentinesDay", "WomensDay", "Spring", "HolyWeek", "EasterBreak", "VatersDay", "MothersDay",
        "BeachTime", "WeddingTime", "FirstCommunion", "Summer", "ChildsDay", "FirstDaySchool", "Halloween",
        "Winter", "SnowTime", "ChristmasTime", "ChristmasEve", "Weekend"};
    return names[static_cast<int32_t>(event)];
}

} // namespace tessel::curation::internal::occasion
