#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

BricEvaluationUpdate::~BricEvaluationUpdate() = default;

} // namespace tessel::layout::composition::bric::evaluator
