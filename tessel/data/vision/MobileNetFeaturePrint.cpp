#include "data/vision/MobileNetFeaturePrint.h"

namespace tessel::data {

MobileNetFeaturePrint::MobileNetFeaturePrint(std::vector<float> data) : FeaturePrint(std::move(data), vectorSize, threshold, "MobileNetFeaturePrint") {}

} // namespace tessel::data
