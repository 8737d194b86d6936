#include "curation/internal/ranking/CategoriesMapper.h"

namespace tessel::curation::internal::ranking {

CategoriesMapper::CategoriesMapper()
    : myEntries{{17, {16, 15, 3}}, {16, {17, 3}}, {9, {18, 15, 3}}, {3, {15}}, {15, {3}}}
{
}

std::vector<int32_t> CategoriesMapper::relatedCategories(int32_t label) const
{
    for (const auto& [key, related] : myEntries)
        if (key == label)
            return related;
    return {};
}

} // namespace tessel::curation::internal::ranking
