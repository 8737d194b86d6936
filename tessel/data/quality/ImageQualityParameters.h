#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/BlockResults.h"

namespace tessel::data {

// The measured quality parameters of one photo.
class TESSEL_EXPORT ImageQualityParameters {
public:
    ImageQualityParameters(double sharpness, double noise, double texture, double resolution, double jpeg,
        double structThr, bool isGraphic, const std::vector<BlockResults>& highLumBlockResults,
        const std::vector<BlockResults>& lowLumBlockResults);

    double sharpness() const { return mySharpness; }
    double noise() const { return myNoise; }
    double texture() const { return myTexture; }
    double resolution() const { return myResolution; }
    double jpeg() const { return myJpeg; }
    double structThr() const { return myStructThr; }
    bool isGraphic() const { return myIsGraphic; }
    const std::vector<BlockResults>& highLumBlockResults() const { return myHighLumBlockResults; }
    const std::vector<BlockResults>& lowLumBlockResults() const { return myLowLumBlockResults; }

    // Copies with one field replaced.
    ImageQualityParameters withSharpness(double value) const;
    ImageQualityParameters withNoise(double value) const;
    ImageQualityParameters withTexture(double value) const;
    ImageQualityParameters withResolution(double value) const;
    ImageQualityParameters withJpeg(double value) const;
    ImageQualityParameters withStructThr(double value) const;
    ImageQualityParameters withIsGraphic(bool value) const;
    ImageQualityParameters withHighLumBlockResults(const std::vector<BlockResults>& value) const;
    ImageQualityParameters withLowLumBlockResults(const std::vector<BlockResults>& value) const;
    // The fields in declaration order.
    double component1() const { return mySharpness; }
    double component2() const { return myNoise; }
    double component3() const { return myTexture; }
    double component4() const { return myResolution; }
    double component5() const { return myJpeg; }
    double component6() const { return myStructThr; }
    bool component7() const { return myIsGraphic; }
    const std::vector<BlockResults>& component8() const { return myHighLumBlockResults; }
    const std::vector<BlockResults>& component9() const { return myLowLumBlockResults; }

    // Compares numbers by numeric values (NaN never equal, 0 equals -0); a record is always equal to itself.
    bool operator==(const ImageQualityParameters& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    // This record with one field replaced.
    template <typename T>
    ImageQualityParameters with(T ImageQualityParameters::*field, const T& value) const;

    double mySharpness;
    double myNoise;
    double myTexture;
    double myResolution;
    double myJpeg;
    double myStructThr;
    bool myIsGraphic;
    std::vector<BlockResults> myHighLumBlockResults;
    std::vector<BlockResults> myLowLumBlockResults;
};

} // namespace tessel::data
