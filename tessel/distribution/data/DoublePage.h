#pragma once

#include "distribution/data/Page.h"
#include "util/Hashing.h"

namespace tessel::layout::distribution::data {

class TESSEL_EXPORT DoublePage
{
public:
    DoublePage(Page leftPage, Page rightPage) : myLeftPage(std::move(leftPage)), myRightPage(std::move(rightPage)) {}

    const Page& leftPage() const { return myLeftPage; }
    const Page& rightPage() const { return myRightPage; }

    bool operator==(const DoublePage&) const = default;
    int32_t hashCode() const { return util::internal::combine(myLeftPage.hashCode(), myRightPage.hashCode()); }
    std::string toString() const
    {
        return "DoublePage(leftPage=" + myLeftPage.toString() + ", rightPage=" + myRightPage.toString() + ")";
    }

private:
    Page myLeftPage;
    Page myRightPage;
};

} // namespace tessel::layout::distribution::data
