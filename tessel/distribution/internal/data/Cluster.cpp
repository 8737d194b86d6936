#include "distribution/internal/data/Cluster.h"

#include <algorithm>
#include <cmath>

#include "util/Hashing.h"

namespace tessel::layout::distribution::internal::data {

int32_t Cluster::requiredDoublePages(const PageConstraintsExtended& constraints) const
{
    const double k = static_cast<double>(myMediaItems.size());
    const double maximum = constraints.maxMediaItemsPerPage();
    const double perPage = std::min(maximum, std::ceil(constraints.averageMediaItemsPerPage()));
    auto pages = static_cast<int64_t>(std::floor(k / perPage));
    if (static_cast<double>(pages) * maximum < k)
        pages = static_cast<int64_t>(std::ceil(k / maximum));
    pages += (myStartsOnLeftPage ? 0 : 1) + (myEndsOnRightPage ? 0 : 1);
    const auto doublePages = static_cast<int64_t>(std::ceil(static_cast<double>(pages) / 2.0));
    return static_cast<int32_t>(std::max<int64_t>(1, doublePages + myAdditionalDoublePages));
}

int32_t Cluster::usablePages(const PageConstraintsExtended& constraints) const
{
    return 2 * requiredDoublePages(constraints) - (myStartsOnLeftPage ? 0 : 1) - (myEndsOnRightPage ? 0 : 1);
}

double Cluster::mediaItemsPerPage(const PageConstraintsExtended& constraints, bool perDoublePage) const
{
    const double k = static_cast<double>(myMediaItems.size());
    const double u = usablePages(constraints);
    return perDoublePage ? k / (u * 0.5) : k / u;
}

bool Cluster::isFullDoublePage(int32_t start, int32_t end) const
{
    if (start == 0)
        return myStartsOnLeftPage;
    if (end == size())
        return myEndsOnRightPage;
    return true;
}

bool Cluster::operator==(const Cluster& other) const
{
    return myAdditionalDoublePages == other.myAdditionalDoublePages && myStartsOnLeftPage == other.myStartsOnLeftPage
        && myEndsOnRightPage == other.myEndsOnRightPage && curation::listEquals(myMediaItems, other.myMediaItems);
}

int32_t Cluster::hashCode() const
{
    using util::internal::combine;
    int32_t hash = combine(curation::listHash(myMediaItems), myAdditionalDoublePages);
    hash = combine(hash, myStartsOnLeftPage ? 1231 : 1237);
    return combine(hash, myEndsOnRightPage ? 1231 : 1237);
}

} // namespace tessel::layout::distribution::internal::data
