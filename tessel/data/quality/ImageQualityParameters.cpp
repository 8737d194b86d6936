#include "data/quality/ImageQualityParameters.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

namespace {
    std::string blockList(const std::vector<BlockResults>& blocks)
    {
        return joinListOf(blocks, [](const BlockResults& block) { return block.toString(); });
    }
} // namespace

ImageQualityParameters::ImageQualityParameters(double sharpness, double noise, double texture, double resolution,
    double jpeg, double structThr, bool isGraphic, const std::vector<BlockResults>& highLumBlockResults,
    const std::vector<BlockResults>& lowLumBlockResults)
    : mySharpness(sharpness)
    , myNoise(noise)
    , myTexture(texture)
    , myResolution(resolution)
    , myJpeg(jpeg)
    , myStructThr(structThr)
    , myIsGraphic(isGraphic)
    , myHighLumBlockResults(highLumBlockResults)
    , myLowLumBlockResults(lowLumBlockResults)
{
}

template <typename T>
ImageQualityParameters ImageQualityParameters::with(T ImageQualityParameters::*field, const T& value) const
{
    ImageQualityParameters copy = *this;
    copy.*field = value;
    return copy;
}

ImageQualityParameters ImageQualityParameters::withSharpness(double value) const
{
    return with(&ImageQualityParameters::mySharpness, value);
}

ImageQualityParameters ImageQualityParameters::withNoise(double value) const
{
    return with(&ImageQualityParameters::myNoise, value);
}

ImageQualityParameters ImageQualityParameters::withTexture(double value) const
{
    return with(&ImageQualityParameters::myTexture, value);
}

ImageQualityParameters ImageQualityParameters::withResolution(double value) const
{
    return with(&ImageQualityParameters::myResolution, value);
}

ImageQualityParameters ImageQualityParameters::withJpeg(double value) const
{
    return with(&ImageQualityParameters::myJpeg, value);
}

ImageQualityParameters ImageQualityParameters::withStructThr(double value) const
{
    return with(&ImageQualityParameters::myStructThr, value);
}

ImageQualityParameters ImageQualityParameters::withIsGraphic(bool value) const
{
    return with(&ImageQualityParameters::myIsGraphic, value);
}

ImageQualityParameters ImageQualityParameters::withHighLumBlockResults(const std::vector<BlockResults>&value) const
{
    return with(&ImageQualityParameters::myHighLumBlockResults, value);
}

ImageQualityParameters ImageQualityParameters::withLowLumBlockResults(const std::vector<BlockResults>&value) const
{
    return with(&ImageQualityParameters::myLowLumBlockResults, value);
}

bool ImageQualityParameters::operator==(const ImageQualityParameters& other) const
{
    return this == &other
        || (mySharpness == other.mySharpness && myNoise == other.myNoise && myTexture == other.myTexture
            && myResolution == other.myResolution && myJpeg == other.myJpeg && myStructThr == other.myStructThr
            && myIsGraphic == other.myIsGraphic && myHighLumBlockResults == other.myHighLumBlockResults
            && myLowLumBlockResults == other.myLowLumBlockResults);
}

int32_t ImageQualityParameters::hashCode() const
{
    int32_t hash = hashDoubleNumber(mySharpness);
    hash = combine(hash, hashDoubleNumber(myNoise));
    hash = combine(hash, hashDoubleNumber(myTexture));
    hash = combine(hash, hashDoubleNumber(myResolution));
    hash = combine(hash, hashDoubleNumber(myJpeg));
    hash = combine(hash, hashDoubleNumber(myStructThr));
    hash = combine(hash, hashBool(myIsGraphic));
    hash = combine(hash, hashList(myHighLumBlockResults, [](const BlockResults& b) { return b.hashCode(); }));
    hash = combine(hash, hashList(myLowLumBlockResults, [](const BlockResults& b) { return b.hashCode(); }));
    return hash;
}

std::string ImageQualityParameters::toString() const
{
    return std::string("ImageQualityParameters(") + "sharpness=" + doubleText(mySharpness) + ", noise="
        + doubleText(myNoise) + ", texture=" + doubleText(myTexture) + ", resolution=" + doubleText(myResolution)
        + ", jpeg=" + doubleText(myJpeg) + ", structThr=" + doubleText(myStructThr) + ", isGraphic="
        + (myIsGraphic ? "true" : "false") + ", highLumBlockResults=" + blockList(myHighLumBlockResults)
        + ", lowLumBlockResults=" + blockList(myLowLumBlockResults) + ")";
}

} // namespace tessel::data
