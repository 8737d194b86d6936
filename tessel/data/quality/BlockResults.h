#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/CorrectionFactors.h"

namespace tessel::data {

// The measurements of one block of the image grid.
class TESSEL_EXPORT BlockResults {
public:
    BlockResults(int32_t hInd, int32_t wInd, double rawSharpness, int32_t structure,
        const CorrectionFactors& corrFactors, double texture, double jpeg, double noise, bool isGraphic);

    int32_t hInd() const { return myHInd; }
    int32_t wInd() const { return myWInd; }
    double rawSharpness() const { return myRawSharpness; }
    int32_t structure() const { return myStructure; }
    const CorrectionFactors& corrFactors() const { return myCorrFactors; }
    double texture() const { return myTexture; }
    double jpeg() const { return myJpeg; }
    double noise() const { return myNoise; }
    bool isGraphic() const { return myIsGraphic; }

    // Copies with one field replaced.
    BlockResults withHInd(int32_t value) const;
    BlockResults withWInd(int32_t value) const;
    BlockResults withRawSharpness(double value) const;
    BlockResults withStructure(int32_t value) const;
    BlockResults withCorrFactors(const CorrectionFactors& value) const;
    BlockResults withTexture(double value) const;
    BlockResults withJpeg(double value) const;
    BlockResults withNoise(double value) const;
    BlockResults withIsGraphic(bool value) const;
    // The fields in declaration order.
    int32_t component1() const { return myHInd; }
    int32_t component2() const { return myWInd; }
    double component3() const { return myRawSharpness; }
    int32_t component4() const { return myStructure; }
    const CorrectionFactors& component5() const { return myCorrFactors; }
    double component6() const { return myTexture; }
    double component7() const { return myJpeg; }
    double component8() const { return myNoise; }
    bool component9() const { return myIsGraphic; }

    // Compares numbers by bit patterns (NaN equals the same NaN, 0 differs from -0).
    bool operator==(const BlockResults& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    int32_t myHInd;
    int32_t myWInd;
    double myRawSharpness;
    int32_t myStructure;
    CorrectionFactors myCorrFactors;
    double myTexture;
    double myJpeg;
    double myNoise;
    bool myIsGraphic;
};

} // namespace tessel::data
