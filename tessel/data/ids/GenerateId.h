#pragma once

#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/ids/MediaId.h"

namespace tessel::internal {

// The lowercase hexadecimal SHA-256 of the sorted id values joined without a
// separator: the same photos always give the same identifier.
TESSEL_EXPORT std::string generateId(const std::vector<data::MediaId>& ids);

} // namespace tessel::internal
