#pragma once

#include <vector>

#include "layout/composition/bric/BricItem.h"
#include "layout/composition/data/LayoutDescription.h"

namespace tessel::layout::composition::bric {

// Turns the items of a description into the composition items of one composition.
class TESSEL_EXPORT BricItemCreator
{
public:
    // The taking-part items, wrapped with their adjusted constraints, sorted by item identifier.
    static std::vector<BricItemPtr> createItems(const data::LayoutDescription& description);
    // The anchor a fixed rectangle suggests by the thirds of the area it reaches.
    static data::LayoutPosition positionByThirds(const geometry::Rect& area, const geometry::Rect& fixed);
};

} // namespace tessel::layout::composition::bric
