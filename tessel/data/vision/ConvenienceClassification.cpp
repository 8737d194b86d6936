#include "data/vision/ConvenienceClassification.h"

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

ConvenienceClassification::ConvenienceClassification(float confidence) : myConfidence(confidence)
{
    if (!(confidence >= lowestConfidence && confidence <= highestConfidence))
        throw internal::InvalidArgument("Confidence must be in 0.0..1.0 but was "
                                        + util::internal::floatText(confidence) + ".");
}

int32_t ConvenienceClassification::hashCode() const
{
    return util::internal::hashFloatNumber(myConfidence);
}

std::string ConvenienceClassification::toString() const
{
    return "ConvenienceClassification(confidence=" + util::internal::floatText(myConfidence) + ")";
}

} // namespace tessel::data
