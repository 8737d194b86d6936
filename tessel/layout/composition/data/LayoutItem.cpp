#include "layout/composition/data/LayoutItem.h"

namespace tessel::layout::composition::data {

LayoutItem::~LayoutItem() = default;

} // namespace tessel::layout::composition::data
