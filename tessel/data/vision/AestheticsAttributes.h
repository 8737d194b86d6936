#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::data {

// Six aesthetic attribute scores, each in -1.0..1.0.
class TESSEL_EXPORT AestheticsAttributes
{
public:
    static constexpr float rangeStart = -1.0f;
    static constexpr float rangeEnd = 1.0f;

    // Fails as an invalid argument naming the first score outside the range (NaN included).
    AestheticsAttributes(float colorHarmony, float depthOfField, float goodLighting, float interestingContent,
                         float objectEmphasis, float vividColors);

    float colorHarmony() const { return myColorHarmony; }
    float depthOfField() const { return myDepthOfField; }
    float goodLighting() const { return myGoodLighting; }
    float interestingContent() const { return myInterestingContent; }
    float objectEmphasis() const { return myObjectEmphasis; }
    float vividColors() const { return myVividColors; }

    bool operator==(const AestheticsAttributes& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myColorHarmony;
    float myDepthOfField;
    float myGoodLighting;
    float myInterestingContent;
    float myObjectEmphasis;
    float myVividColors;
};

} // namespace tessel::data
