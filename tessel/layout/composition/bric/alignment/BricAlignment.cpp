#include "layout/composition/bric/alignment/BricAlignment.h"

namespace tessel::layout::composition::bric::alignment {

BricAlignment::~BricAlignment() = default;

} // namespace tessel::layout::composition::bric::alignment
