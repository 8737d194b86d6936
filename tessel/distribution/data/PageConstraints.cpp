#include "distribution/data/PageConstraints.h"

#include "util/Hashing.h"

namespace tessel::layout::distribution::data {

int32_t PageConstraints::hashCode() const
{
    using util::internal::combine;
    return combine(combine(myCountOfPages, myMaxMediaItemsPerPage), myStartOnLeftPage ? 1231 : 1237);
}

std::string PageConstraints::toString() const
{
    return "PageConstraints(countOfPages=" + std::to_string(myCountOfPages)
        + ", maxMediaItemsPerPage=" + std::to_string(myMaxMediaItemsPerPage) + ")";
}

} // namespace tessel::layout::distribution::data
