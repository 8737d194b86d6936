#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::util {

// Makes identifiers for the editing side: the layout model's random ids (a
// prefix and five letters or digits, never repeated within a millisecond).
class TESSEL_EXPORT IdGenerator
{
public:
    static IdGenerator& instance();
    std::string generate(const std::string& prefix);

private:
    IdGenerator() = default;
};

} // namespace tessel::layout::composition::internal::util
