#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"

namespace tessel::data {

// The correction factors of one image block.
class TESSEL_EXPORT CorrectionFactors {
public:
    CorrectionFactors(double lightCorrection, double clippingFactor, double contrastEdgeFactor);

    double lightCorrection() const { return myLightCorrection; }
    double clippingFactor() const { return myClippingFactor; }
    double contrastEdgeFactor() const { return myContrastEdgeFactor; }

    // Copies with one field replaced.
    CorrectionFactors withLightCorrection(double value) const;
    CorrectionFactors withClippingFactor(double value) const;
    CorrectionFactors withContrastEdgeFactor(double value) const;
    // The fields in declaration order.
    double component1() const { return myLightCorrection; }
    double component2() const { return myClippingFactor; }
    double component3() const { return myContrastEdgeFactor; }

    // Compares numbers by bit patterns (NaN equals the same NaN, 0 differs from -0).
    bool operator==(const CorrectionFactors& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    double myLightCorrection;
    double myClippingFactor;
    double myContrastEdgeFactor;
};

} // namespace tessel::data
