#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::internal::util {

// Makes identifiers: a prefix and five random letters or digits, drawn from
// a generator seeded with the clock's milliseconds and a call count.
// Identifiers made within one millisecond never repeat (the spread and page
// ids of a book are made in a burst).
class TESSEL_EXPORT IdGenerator
{
public:
    static IdGenerator& instance();
    std::string generate(const std::string& prefix);

private:
    IdGenerator() = default;
};

} // namespace tessel::layout::composition::internal::util
