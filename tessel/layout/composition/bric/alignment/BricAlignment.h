#pragma once

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricNode.h"

namespace tessel::layout::composition::bric::alignment {

// One step of fitting a finished tree to the canvas.
class TESSEL_EXPORT BricAlignment
{
public:
    virtual ~BricAlignment();
    virtual const BricConfiguration& configuration() const = 0;
    // Aligns the tree in place.
    virtual void apply(BricNode& root) = 0;
};

} // namespace tessel::layout::composition::bric::alignment
