#pragma once

#include <set>
#include <vector>

#include "TesselExport.h"
#include "curation/internal/occasion/CalendarEvent.h"

namespace tessel::curation::internal::occasion {

// Holds the fixed table of the nineteen calendar events.
class TESSEL_EXPORT EventDetector
{
public:
    EventDetector();

    const std::vector<CalendarEvent>& calendarEvents() const { return myCalendarEvents; }
    // The events whose rule matches the instant.
    std::set<CalendarEvents> detect(double instant) const;

private:
    std::vector<CalendarEvent> myCalendarEvents;
};

} // namespace tessel::curation::internal::occasion
