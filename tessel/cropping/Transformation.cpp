#include "cropping/Transformation.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::crop::data {

bool Transformation::operator==(const Transformation& other) const
{
    return myCropRect == other.myCropRect && myScale == other.myScale;
}

int32_t Transformation::hashCode() const
{
    return util::internal::combine(myCropRect.hashCode(), util::internal::hashFloat(myScale));
}

std::string Transformation::toString() const
{
    return "Transformation(scale=" + util::internal::floatText(myScale) + ", cropRect=" + myCropRect.toString() + ")";
}

} // namespace tessel::layout::crop::data
