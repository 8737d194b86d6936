#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// The kind of product surface; the engine only stores it.
enum class ProductType { DEFAULT, CANVAS };

TESSEL_EXPORT std::string toString(ProductType type);

} // namespace tessel::layout::composition::data
