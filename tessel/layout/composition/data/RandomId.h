#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// The prefix and five random letters or digits; ids made within one
// millisecond never repeat.
TESSEL_EXPORT std::string randomId(const std::string& prefix);

} // namespace tessel::layout::composition::data
