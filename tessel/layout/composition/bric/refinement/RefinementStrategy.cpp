#include "layout/composition/bric/refinement/RefinementStrategy.h"

namespace tessel::layout::composition::bric::refinement {

RefinementStrategy::~RefinementStrategy() = default;

} // namespace tessel::layout::composition::bric::refinement
