#pragma once

#include <memory>
#include <string>

#include "curation/internal/occasion/CalendarEvents.h"
#include "curation/internal/occasion/Rule.h"
#include "util/Hashing.h"

namespace tessel::curation::internal::occasion {

// A named calendar period with the rule that recognises its days.
class CalendarEvent
{
public:
    CalendarEvent(CalendarEvents name, std::shared_ptr<const Rule> rule) : myName(name), myRule(std::move(rule)) {}

    CalendarEvents name() const { return myName; }
    const Rule& rule() const { return *myRule; }

    int32_t hashCode() const { return util::internal::combine(static_cast<int32_t>(myName), myRule->hashCode()); }
    std::string toString() const
    {
        return "CalendarEvent(name=" + calendarEventName(myName) + ", rule=" + myRule->toString() + ")";
    }

private:
    CalendarEvents myName;
    std::shared_ptr<const Rule> myRule;
};

} // namespace tessel::curation::internal::occasion
