#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"

namespace tessel::data::array {

// Reads arrays of the engine for the host.
class TESSEL_EXPORT ArrayUtils
{
public:
    static const ArrayUtils& instance();

    // The element; fails as an index error outside the array.
    float get(const std::vector<float>& array, int32_t index) const;

private:
    ArrayUtils() = default;
};

} // namespace tessel::data::array
