#include "data/quality/BlockResults.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

BlockResults::BlockResults(int32_t hInd, int32_t wInd, double rawSharpness, int32_t structure,
    const CorrectionFactors& corrFactors, double texture, double jpeg, double noise, bool isGraphic)
    : myHInd(hInd)
    , myWInd(wInd)
    , myRawSharpness(rawSharpness)
    , myStructure(structure)
    , myCorrFactors(corrFactors)
    , myTexture(texture)
    , myJpeg(jpeg)
    , myNoise(noise)
    , myIsGraphic(isGraphic)
{
}

BlockResults BlockResults::withHInd(int32_t value) const
{
    return BlockResults(
        value, myWInd, myRawSharpness, myStructure, myCorrFactors, myTexture, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withWInd(int32_t value) const
{
    return BlockResults(
        myHInd, value, myRawSharpness, myStructure, myCorrFactors, myTexture, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withRawSharpness(double value) const
{
    return BlockResults(myHInd, myWInd, value, myStructure, myCorrFactors, myTexture, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withStructure(int32_t value) const
{
    return BlockResults(myHInd, myWInd, myRawSharpness, value, myCorrFactors, myTexture, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withCorrFactors(const CorrectionFactors& value) const
{
    return BlockResults(myHInd, myWInd, myRawSharpness, myStructure, value, myTexture, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withTexture(double value) const
{
    return BlockResults(
        myHInd, myWInd, myRawSharpness, myStructure, myCorrFactors, value, myJpeg, myNoise, myIsGraphic);
}

BlockResults BlockResults::withJpeg(double value) const
{
    return BlockResults(
        myHInd, myWInd, myRawSharpness, myStructure, myCorrFactors, myTexture, value, myNoise, myIsGraphic);
}

BlockResults BlockResults::withNoise(double value) const
{
    return BlockResults(
        myHInd, myWInd, myRawSharpness, myStructure, myCorrFactors, myTexture, myJpeg, value, myIsGraphic);
}

BlockResults BlockResults::withIsGraphic(bool value) const
{
    return BlockResults(myHInd, myWInd, myRawSharpness, myStructure, myCorrFactors, myTexture, myJpeg, myNoise, value);
}

bool BlockResults::operator==(const BlockResults& other) const
{
    return this == &other
        || (myHInd == other.myHInd && myWInd == other.myWInd && sameBits(myRawSharpness, other.myRawSharpness)
            && myStructure == other.myStructure && myCorrFactors == other.myCorrFactors
            && sameBits(myTexture, other.myTexture) && sameBits(myJpeg, other.myJpeg)
            && sameBits(myNoise, other.myNoise) && myIsGraphic == other.myIsGraphic);
}

int32_t BlockResults::hashCode() const
{
    int32_t hash = myHInd;
    hash = combine(hash, myWInd);
    hash = combine(hash, hashDouble(myRawSharpness));
    hash = combine(hash, myStructure);
    hash = combine(hash, myCorrFactors.hashCode());
    hash = combine(hash, hashDouble(myTexture));
    hash = combine(hash, hashDouble(myJpeg));
    hash = combine(hash, hashDouble(myNoise));
    hash = combine(hash, hashBool(myIsGraphic));
    return hash;
}

std::string BlockResults::toString() const
{
    return std::string("BlockResults(") + "hInd=" + std::to_string(myHInd) + ", wInd=" + std::to_string(myWInd)
        + ", rawSharpness=" + doubleText(myRawSharpness) + ", structure=" + std::to_string(myStructure)
        + ", corrFactors=" + myCorrFactors.toString() + ", texture=" + doubleText(myTexture)
        + ", jpeg=" + doubleText(myJpeg) + ", noise=" + doubleText(myNoise)
        + ", isGraphic=" + (myIsGraphic ? "true" : "false") + ")";
}

} // namespace tessel::data
