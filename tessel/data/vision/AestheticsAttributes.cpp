#include "data/vision/AestheticsAttributes.h"

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

namespace {
void check(float score, const char* literal)
{
    if (!(score >= AestheticsAttributes::rangeStart && score <= AestheticsAttributes::rangeEnd))
        throw internal::InvalidArgument(std::string(literal) + floatText(score) + ".");
}
} // namespace

AestheticsAttributes::AestheticsAttributes(float colorHarmony, float depthOfField, float goodLighting,
                                           float interestingContent, float objectEmphasis, float vividColors)
    : myColorHarmony(colorHarmony), myDepthOfField(depthOfField), myGoodLighting(goodLighting),
      myInterestingContent(interestingContent), myObjectEmphasis(objectEmphasis), myVividColors(vividColors)
{
    check(colorHarmony, "ColorHarmony must be in -1.0..1.0 but was ");
    check(depthOfField, "DepthOfField must be in -1.0..1.0 but was ");
    check(goodLighting, "GoodLighting must be in -1.0..1.0 but was ");
    check(interestingContent, "InterestingContent must be in -1.0..1.0 but was ");
    check(objectEmphasis, "ObjectEmphasis must be in -1.0..1.0 but was ");
    check(vividColors, "VividColors must be in -1.0..1.0 but was ");
}

bool AestheticsAttributes::operator==(const AestheticsAttributes& other) const
{
    return myColorHarmony == other.myColorHarmony && myDepthOfField == other.myDepthOfField
        && myGoodLighting == other.myGoodLighting && myInterestingContent == other.myInterestingContent
        && myObjectEmphasis == other.myObjectEmphasis && myVividColors == other.myVividColors;
}

int32_t AestheticsAttributes::hashCode() const
{
    int32_t hash = hashFloatNumber(myColorHarmony);
    for (float score : {myDepthOfField, myGoodLighting, myInterestingContent, myObjectEmphasis, myVividColors})
        hash = combine(hash, hashFloatNumber(score));
    return hash;
}

std::string AestheticsAttributes::toString() const
{
    return "AestheticsAttributes(colorHarmony=" + floatText(myColorHarmony) + ", depthOfField="
        + floatText(myDepthOfField) + ", goodLighting=" + floatText(myGoodLighting) + ", interestingContent="
        + floatText(myInterestingContent) + ", objectEmphasis=" + floatText(myObjectEmphasis) + ", vividColors="
        + floatText(myVividColors) + ")";
}

} // namespace tessel::data
