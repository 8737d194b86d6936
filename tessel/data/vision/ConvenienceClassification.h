#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::data {

// The confidence (0..1) that a photo is a convenience shot.
class TESSEL_EXPORT ConvenienceClassification
{
public:
    static constexpr float lowestConfidence = 0.0f;
    static constexpr float highestConfidence = 1.0f;
    // A photo is a convenience shot when its confidence is greater than this.
    static constexpr float convenienceThreshold = 0.6629f;

    // Fails as an invalid argument outside 0..1 (NaN included).
    explicit ConvenienceClassification(float confidence);

    float confidence() const { return myConfidence; }

    bool operator==(const ConvenienceClassification& other) const { return myConfidence == other.myConfidence; }
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myConfidence;
};

} // namespace tessel::data
