#pragma once

#include <string>
#include <vector>

#include "layout/composition/data/AutoLayout.h"

namespace tessel::layout::composition::data {

// The page layouts of a book.
class TESSEL_EXPORT AutoBookLayout
{
public:
    explicit AutoBookLayout(std::vector<AutoLayoutPtr> pages) : myPages(std::move(pages)) {}
    const std::vector<AutoLayoutPtr>& pages() const { return myPages; }
    bool operator==(const AutoBookLayout& other) const;
    int32_t hashCode() const;
    std::string toString() const { return "AutoBookLayout(pages=" + std::to_string(myPages.size()) + ")"; }

private:
    std::vector<AutoLayoutPtr> myPages;
};

} // namespace tessel::layout::composition::data
