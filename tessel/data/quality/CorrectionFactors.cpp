#include "data/quality/CorrectionFactors.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

CorrectionFactors::CorrectionFactors(double lightCorrection, double clippingFactor, double contrastEdgeFactor)
    : myLightCorrection(lightCorrection)
    , myClippingFactor(clippingFactor)
    , myContrastEdgeFactor(contrastEdgeFactor)
{
}

CorrectionFactors CorrectionFactors::withLightCorrection(double value) const
{
    return CorrectionFactors(value, myClippingFactor, myContrastEdgeFactor);
}

CorrectionFactors CorrectionFactors::withClippingFactor(double value) const
{
    return CorrectionFactors(myLightCorrection, value, myContrastEdgeFactor);
}

CorrectionFactors CorrectionFactors::withContrastEdgeFactor(double value) const
{
    return CorrectionFactors(myLightCorrection, myClippingFactor, value);
}

bool CorrectionFactors::operator==(const CorrectionFactors& other) const
{
    return this == &other
        || (sameBits(myLightCorrection, other.myLightCorrection) && sameBits(myClippingFactor, other.myClippingFactor)
            && sameBits(myContrastEdgeFactor, other.myContrastEdgeFactor));
}

int32_t CorrectionFactors::hashCode() const
{
    int32_t hash = hashDouble(myLightCorrection);
    hash = combine(hash, hashDouble(myClippingFactor));
    hash = combine(hash, hashDouble(myContrastEdgeFactor));
    return hash;
}

std::string CorrectionFactors::toString() const
{
    return std::string("CorrectionFactors(") + "lightCorrection=" + doubleText(myLightCorrection) + ", clippingFactor="
        + doubleText(myClippingFactor) + ", contrastEdgeFactor=" + doubleText(myContrastEdgeFactor) + ")";
}

} // namespace tessel::data
