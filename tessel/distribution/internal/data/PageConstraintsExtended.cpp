#include "distribution/internal/data/PageConstraintsExtended.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"

namespace tessel::layout::distribution::internal::data {

PageConstraintsExtended::PageConstraintsExtended(distribution::data::PageConstraints pageConstraints,
                                                 int32_t mediaItemsCount)
    : myPageConstraints(pageConstraints), myMediaItemsCount(mediaItemsCount)
{
    const int32_t c = pageConstraints.countOfPages();
    if (c < 1)
        throw tessel::internal::InvalidArgument("Count of pages must be greater than 0 but was " + std::to_string(c)
                                                + ".");
    const int32_t m = pageConstraints.maxMediaItemsPerPage();
    const int32_t frontSlot = pageConstraints.startOnLeftPage() ? 0 : 1;
    myEndsOnRightPage = (c + frontSlot) % 2 == 0;
    myAverageMediaItemsPerPage = static_cast<double>(mediaItemsCount) / static_cast<double>(c);
    myMaxMediaItemsPerDoublePage = 2 * m;
    myCountOfPageSlots = c + frontSlot + (c + frontSlot) % 2;
    myCountOfDoublePages = static_cast<int32_t>(std::ceil(myCountOfPageSlots * 0.5));
    myMaxMediaItemsPerPage = m;
    myCountOfUnusablePages = frontSlot + (myEndsOnRightPage ? 0 : 1);
}

int32_t PageConstraintsExtended::hashCode() const
{
    return util::internal::combine(myPageConstraints.hashCode(), myMediaItemsCount);
}

std::string PageConstraintsExtended::toString() const
{
    return "PageConstraintsExtended(pageConstraints=" + myPageConstraints.toString()
        + ", mediaItemsCount=" + std::to_string(myMediaItemsCount) + ")";
}

} // namespace tessel::layout::distribution::internal::data
