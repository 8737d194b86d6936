#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::curation::internal::ranking {

// A fixed table relating some image category labels (by ordinal) to others.
class TESSEL_EXPORT CategoriesMapper
{
public:
    CategoriesMapper();

    // The related labels in table order; empty for every label without an entry.
    std::vector<int32_t> relatedCategories(int32_t label) const;
    // The table in its order.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>>& entries() const { return myEntries; }

private:
    std::vector<std::pair<int32_t, std::vector<int32_t>>> myEntries;
};

} // namespace tessel::curation::internal::ranking
