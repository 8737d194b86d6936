#pragma once

#include <utility>
#include <vector>

#include "layout/composition/bric/BricItem.h"

namespace tessel::layout::composition::bric {

// Item identifier to priority, in item order.
using PriorityMap = std::vector<std::pair<data::LayoutItemId, int32_t>>;

// The item's aspect ratio: constraint, fixed position, preferred size, image, maximum size, in this order.
TESSEL_EXPORT float aspectRatioOf(const data::LayoutItem& item, const data::LayoutItemConstraints& constraints);
// Empty when no item has a priority; otherwise every item with its priority (0 where absent).
TESSEL_EXPORT PriorityMap itemPriorities(const std::vector<BricItemPtr>& items);
// The crops a photo's salient region allows; [r, r] for anything else.
TESSEL_EXPORT AspectRatioRange saliencyAspectRatioRange(const data::LayoutItem& item, float r);

// Whether the item (or the item a composition item wraps) is a text or a photo with faces.
TESSEL_EXPORT bool hasFacesOrText(const data::LayoutItem* item);

} // namespace tessel::layout::composition::bric
