#include "data/VisionDescriptors.h"

namespace tessel::data {

VisionDescriptors::~VisionDescriptors() = default;

} // namespace tessel::data
