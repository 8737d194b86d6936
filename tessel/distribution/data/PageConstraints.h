#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::distribution::data {

// The pages a distribution fills: how many, how full, and whether the first is a left page.
class TESSEL_EXPORT PageConstraints
{
public:
    PageConstraints(int32_t countOfPages, int32_t maxMediaItemsPerPage, bool startOnLeftPage)
        : myCountOfPages(countOfPages), myMaxMediaItemsPerPage(maxMediaItemsPerPage), myStartOnLeftPage(startOnLeftPage)
    {
    }

    int32_t countOfPages() const { return myCountOfPages; }
    int32_t maxMediaItemsPerPage() const { return myMaxMediaItemsPerPage; }
    bool startOnLeftPage() const { return myStartOnLeftPage; }

    bool operator==(const PageConstraints&) const = default;
    int32_t hashCode() const;
    // The side of the first page is not part of the text.
    std::string toString() const;

private:
    int32_t myCountOfPages;
    int32_t myMaxMediaItemsPerPage;
    bool myStartOnLeftPage;
};

} // namespace tessel::layout::distribution::data
