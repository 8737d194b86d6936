#include "data/quality/ImageQualityRating.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

ImageQualityRating::ImageQualityRating(float score, float sharpnessRating, float noiseRating, float textureRating,
    float jpegRating, float resolutionRating, bool detailed, ImageQualitySmiley qualityScore,
    ImageQualitySmiley qualitySharpness, ImageQualitySmiley qualityNoise, ImageQualitySmiley qualityTexture,
    ImageQualitySmiley qualityJPEG, ImageQualitySmiley qualityResolution)
    : myScore(score)
    , mySharpnessRating(sharpnessRating)
    , myNoiseRating(noiseRating)
    , myTextureRating(textureRating)
    , myJpegRating(jpegRating)
    , myResolutionRating(resolutionRating)
    , myDetailed(detailed)
    , myQualityScore(qualityScore)
    , myQualitySharpness(qualitySharpness)
    , myQualityNoise(qualityNoise)
    , myQualityTexture(qualityTexture)
    , myQualityJPEG(qualityJPEG)
    , myQualityResolution(qualityResolution)
{
}

bool ImageQualityRating::operator==(const ImageQualityRating& other) const
{
    return this == &other
        || (myScore == other.myScore && mySharpnessRating == other.mySharpnessRating
            && myNoiseRating == other.myNoiseRating && myTextureRating == other.myTextureRating
            && myJpegRating == other.myJpegRating && myResolutionRating == other.myResolutionRating
            && myDetailed == other.myDetailed && myQualityScore == other.myQualityScore
            && myQualitySharpness == other.myQualitySharpness && myQualityNoise == other.myQualityNoise
            && myQualityTexture == other.myQualityTexture && myQualityJPEG == other.myQualityJPEG
            && myQualityResolution == other.myQualityResolution);
}

int32_t ImageQualityRating::hashCode() const
{
    int32_t hash = hashFloatNumber(myScore);
    hash = combine(hash, hashFloatNumber(mySharpnessRating));
    hash = combine(hash, hashFloatNumber(myNoiseRating));
    hash = combine(hash, hashFloatNumber(myTextureRating));
    hash = combine(hash, hashFloatNumber(myJpegRating));
    hash = combine(hash, hashFloatNumber(myResolutionRating));
    hash = combine(hash, hashBool(myDetailed));
    hash = combine(hash, hashText(data::toString(myQualityScore)));
    hash = combine(hash, hashText(data::toString(myQualitySharpness)));
    hash = combine(hash, hashText(data::toString(myQualityNoise)));
    hash = combine(hash, hashText(data::toString(myQualityTexture)));
    hash = combine(hash, hashText(data::toString(myQualityJPEG)));
    hash = combine(hash, hashText(data::toString(myQualityResolution)));
    return hash;
}

std::string ImageQualityRating::toString() const
{
    return std::string("ImageQualityRating(") + "score=" + floatText(myScore)
        + ", sharpnessRating=" + floatText(mySharpnessRating) + ", noiseRating=" + floatText(myNoiseRating)
        + ", textureRating=" + floatText(myTextureRating) + ", jpegRating=" + floatText(myJpegRating)
        + ", resolutionRating=" + floatText(myResolutionRating) + ", detailed=" + (myDetailed ? "true" : "false")
        + ", qualityScore=" + data::toString(myQualityScore) + ", qualitySharpness="
        + data::toString(myQualitySharpness) + ", qualityNoise=" + data::toString(myQualityNoise)
        + ", qualityTexture=" + data::toString(myQualityTexture) + ", qualityJPEG=" + data::toString(myQualityJPEG)
        + ", qualityResolution=" + data::toString(myQualityResolution) + ")";
}

} // namespace tessel::data
