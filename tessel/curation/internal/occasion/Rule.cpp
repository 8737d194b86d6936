#include "curation/internal/occasion/Rule.h"

#include "curation/internal/occasion/OccasionClassificationConfig.h"

namespace tessel::curation::internal::occasion {

int32_t calendarToleranceDays()
{
    // A function-local constant is initialised exactly once, also under concurrent first use.
    static const int32_t tolerance = OccasionClassificationConfig().calendarToleranceDays();
    return tolerance;
}

} // namespace tessel::curation::internal::occasion
