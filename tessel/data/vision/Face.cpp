#include "data/vision/Face.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

bool Face::operator==(const Face& other) const
{
    return this == &other || (myBoundingBox == other.myBoundingBox && myCaptureQuality == other.myCaptureQuality);
}

int32_t Face::hashCode() const
{
    return util::internal::combine(myBoundingBox.hashCode(), util::internal::hashFloatNumber(myCaptureQuality));
}

std::string Face::toString() const
{
    return "Face(boundingBox=" + myBoundingBox.toString()
        + ", captureQuality=" + util::internal::floatText(myCaptureQuality) + ")";
}

} // namespace tessel::data
