#include "data/quality/ImageQualityAssessment.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

bool ImageQualityAssessment::operator==(const ImageQualityAssessment& other) const
{
    return this == &other || (myParameters == other.myParameters && myImageSize == other.myImageSize);
}

int32_t ImageQualityAssessment::hashCode() const
{
    const ImageQualityParameters& p = myParameters;
    const auto blockHash = [](const BlockResults& b) { return b.hashCode(); };
    int32_t hash = hashDoubleNumber(p.sharpness());
    hash = combine(hash, hashDoubleNumber(p.noise()));
    hash = combine(hash, hashDoubleNumber(p.texture()));
    hash = combine(hash, hashDoubleNumber(p.jpeg()));
    hash = combine(hash, hashDoubleNumber(p.structThr()));
    hash = combine(hash, hashBool(p.isGraphic()));
    hash = combine(hash, hashList(p.highLumBlockResults(), blockHash));
    hash = combine(hash, hashList(p.lowLumBlockResults(), blockHash));
    return combine(hash, myImageSize.hashCode());
}

std::string ImageQualityAssessment::toString() const
{
    const ImageQualityParameters& p = myParameters;
    return "ImageQualityParameters(sharpness=" + doubleText(p.sharpness()) + ", noise=" + doubleText(p.noise())
        + ", texture=" + doubleText(p.texture()) + ", jpeg=" + doubleText(p.jpeg()) + ", structThr="
        + doubleText(p.structThr()) + ", isGraphic=" + (p.isGraphic() ? "true" : "false")
        + ", imageSize=" + myImageSize.toString() + ")";
}

} // namespace tessel::data
