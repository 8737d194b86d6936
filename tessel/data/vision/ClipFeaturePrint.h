#pragma once

#include "data/vision/FeaturePrint.h"

namespace tessel::data {

// The feature print of the CLIP image network: 768 values.
class TESSEL_EXPORT ClipFeaturePrint : public FeaturePrint
{
public:
    static constexpr int32_t vectorSize = 768;
    static constexpr double threshold = 0.82;

    explicit ClipFeaturePrint(std::vector<float> data);
};

} // namespace tessel::data
