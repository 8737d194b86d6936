#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// The prefix and five letters or digits from a generator seeded with the clock.
TESSEL_EXPORT std::string randomId(const std::string& prefix);

} // namespace tessel::layout::composition::data
