#include "data/vision/SunsetCategories.h"

namespace tessel::data {

template class LabelledProbabilityVector<SunsetLabelSet>;

} // namespace tessel::data
