#pragma once

#include <cstdint>
#include <string>

#include "distribution/data/PageConstraints.h"

namespace tessel::layout::distribution::internal::data {

// The effective constraints of one distribution run with the page arithmetic derived from them.
class TESSEL_EXPORT PageConstraintsExtended
{
public:
    // Fails as an invalid argument for a page count below 1, which has no
    // average number of items per page.
    PageConstraintsExtended(distribution::data::PageConstraints pageConstraints, int32_t mediaItemsCount);

    const distribution::data::PageConstraints& pageConstraints() const { return myPageConstraints; }
    int32_t mediaItemsCount() const { return myMediaItemsCount; }
    bool endsOnRightPage() const { return myEndsOnRightPage; }
    double averageMediaItemsPerPage() const { return myAverageMediaItemsPerPage; }
    int32_t maxMediaItemsPerDoublePage() const { return myMaxMediaItemsPerDoublePage; }
    int32_t countOfPageSlots() const { return myCountOfPageSlots; }
    int32_t countOfDoublePages() const { return myCountOfDoublePages; }
    int32_t maxMediaItemsPerPage() const { return myMaxMediaItemsPerPage; }
    int32_t countOfUnusablePages() const { return myCountOfUnusablePages; }

    bool operator==(const PageConstraintsExtended& other) const
    {
        return myPageConstraints == other.myPageConstraints && myMediaItemsCount == other.myMediaItemsCount;
    }
    int32_t hashCode() const;
    std::string toString() const;

private:
    distribution::data::PageConstraints myPageConstraints;
    int32_t myMediaItemsCount;
    bool myEndsOnRightPage;
    double myAverageMediaItemsPerPage;
    int32_t myMaxMediaItemsPerDoublePage;
    int32_t myCountOfPageSlots;
    int32_t myCountOfDoublePages;
    int32_t myMaxMediaItemsPerPage;
    int32_t myCountOfUnusablePages;
};

} // namespace tessel::layout::distribution::internal::data
