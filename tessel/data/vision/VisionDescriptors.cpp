#include "data/vision/VisionDescriptors.h"

namespace tessel::data {

VisionDescriptors::~VisionDescriptors() = default;

} // namespace tessel::data
