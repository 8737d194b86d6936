#pragma once

#include <vector>

#include "layout/composition/data/LayoutChangedEvent.h"

namespace tessel::layout::composition::data {

// Told the events of each edit by the editors.
class TESSEL_EXPORT LayoutChangeListener
{
public:
    virtual ~LayoutChangeListener() = default;
    virtual void onLayoutChanged(const std::vector<LayoutChangedEvent>& events) = 0;
};

} // namespace tessel::layout::composition::data
