#include "data/vision/ClipFeaturePrint.h"

namespace tessel::data {

ClipFeaturePrint::ClipFeaturePrint(std::vector<float> data) : FeaturePrint(std::move(data), vectorSize, threshold, "ClipFeaturePrint") {}

} // namespace tessel::data
