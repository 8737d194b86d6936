#pragma once

#include "data/vision/FeaturePrint.h"

namespace tessel::data {

// The feature print of the mobile vision network: 160 values.
class TESSEL_EXPORT MobileNetFeaturePrint : public FeaturePrint
{
public:
    static constexpr int32_t vectorSize = 160;
    static constexpr double threshold = 0.82;

    explicit MobileNetFeaturePrint(std::vector<float> data);
};

} // namespace tessel::data
