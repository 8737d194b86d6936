#include "data/vision/GeneralOccasionVector.h"

namespace tessel::data {

template class LabelledProbabilityVector<GeneralOccasionLabelSet>;

} // namespace tessel::data
