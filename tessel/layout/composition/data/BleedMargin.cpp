#include "layout/composition/data/BleedMargin.h"

namespace tessel::layout::composition::data {

const BleedMargin BleedMargin::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

} // namespace tessel::layout::composition::data
