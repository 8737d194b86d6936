#include "data/vision/Categories.h"

namespace tessel::data {

template class LabelledProbabilityVector<CategoryLabelSet>;

} // namespace tessel::data
