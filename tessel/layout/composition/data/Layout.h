#pragma once

#include <vector>

#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition::data {

// The child areas of an area.
class TESSEL_EXPORT Layout
{
public:
    virtual ~Layout();
    virtual const std::vector<LayoutAreaPtr>& elements() const = 0;
};

} // namespace tessel::layout::composition::data
