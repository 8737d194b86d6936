#pragma once

#include "distribution/data/PageConstraints.h"

namespace tessel::layout::distribution::data {

// Page constraints with at most 8 items per page, starting on a right page, unless told otherwise.
class TESSEL_EXPORT PageConstraintsBuilder
{
public:
    explicit PageConstraintsBuilder(int32_t countOfPages) : myCountOfPages(countOfPages) {}

    int32_t countOfPages() const { return myCountOfPages; }
    int32_t maxMediaItemsPerPage() const { return myMaxMediaItemsPerPage; }
    bool startOnLeftPage() const { return myStartOnLeftPage; }

    PageConstraintsBuilder& setMaxMediaItemsPerPage(int32_t value) { myMaxMediaItemsPerPage = value; return *this; }
    PageConstraintsBuilder& setStartOnLeftPage(bool value) { myStartOnLeftPage = value; return *this; }

    PageConstraints build() const { return PageConstraints(myCountOfPages, myMaxMediaItemsPerPage, myStartOnLeftPage); }

private:
    int32_t myCountOfPages;
    int32_t myMaxMediaItemsPerPage = 8;
    bool myStartOnLeftPage = false;
};

} // namespace tessel::layout::distribution::data
