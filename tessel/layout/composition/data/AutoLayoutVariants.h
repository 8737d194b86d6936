#pragma once

#include <string>
#include <vector>

#include "layout/composition/data/AutoLayout.h"

namespace tessel::layout::composition::data {

// Alternative layouts of one page, best first.
class TESSEL_EXPORT AutoLayoutVariants
{
public:
    explicit AutoLayoutVariants(std::vector<AutoLayoutPtr> variants) : myVariants(std::move(variants)) {}
    const std::vector<AutoLayoutPtr>& variants() const { return myVariants; }
    bool operator==(const AutoLayoutVariants& other) const;
    int32_t hashCode() const;
    std::string toString() const { return "AutoLayoutVariants(variants=" + std::to_string(myVariants.size()) + ")"; }

private:
    std::vector<AutoLayoutPtr> myVariants;
};

} // namespace tessel::layout::composition::data
