#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition::data {

LayoutArea::~LayoutArea() = default;

} // namespace tessel::layout::composition::data
