#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::curation::internal::occasion {

// Decides whether an instant (milliseconds since the epoch, read in UTC)
// falls on one of the rule's days.
class TESSEL_EXPORT Rule
{
public:
    virtual ~Rule() = default;
    virtual bool matches(double instant) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

// The span by which the Easter and week-in-month rules are widened on both
// sides, in days; read once from a fresh occasion configuration.
TESSEL_EXPORT int32_t calendarToleranceDays();

} // namespace tessel::curation::internal::occasion
