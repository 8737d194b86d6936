#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/ImageQualitySmiley.h"

namespace tessel::data {

// The rating derived from an assessment, one grade per criterion; -1 and NONE for a criterion not rated.
class TESSEL_EXPORT ImageQualityRating {
public:
    ImageQualityRating(float score, float sharpnessRating, float noiseRating, float textureRating, float jpegRating,
        float resolutionRating, bool detailed, ImageQualitySmiley qualityScore, ImageQualitySmiley qualitySharpness,
        ImageQualitySmiley qualityNoise, ImageQualitySmiley qualityTexture, ImageQualitySmiley qualityJPEG,
        ImageQualitySmiley qualityResolution);

    float score() const { return myScore; }
    float sharpnessRating() const { return mySharpnessRating; }
    float noiseRating() const { return myNoiseRating; }
    float textureRating() const { return myTextureRating; }
    float jpegRating() const { return myJpegRating; }
    float resolutionRating() const { return myResolutionRating; }
    bool detailed() const { return myDetailed; }
    ImageQualitySmiley qualityScore() const { return myQualityScore; }
    ImageQualitySmiley qualitySharpness() const { return myQualitySharpness; }
    ImageQualitySmiley qualityNoise() const { return myQualityNoise; }
    ImageQualitySmiley qualityTexture() const { return myQualityTexture; }
    ImageQualitySmiley qualityJPEG() const { return myQualityJPEG; }
    ImageQualitySmiley qualityResolution() const { return myQualityResolution; }

    // Compares numbers by numeric values (NaN never equal, 0 equals -0); a record is always equal to itself.
    bool operator==(const ImageQualityRating& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myScore;
    float mySharpnessRating;
    float myNoiseRating;
    float myTextureRating;
    float myJpegRating;
    float myResolutionRating;
    bool myDetailed;
    ImageQualitySmiley myQualityScore;
    ImageQualitySmiley myQualitySharpness;
    ImageQualitySmiley myQualityNoise;
    ImageQualitySmiley myQualityTexture;
    ImageQualitySmiley myQualityJPEG;
    ImageQualitySmiley myQualityResolution;
};

} // namespace tessel::data
