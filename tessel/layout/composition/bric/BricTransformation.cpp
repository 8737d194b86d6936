#include "layout/composition/bric/BricTransformation.h"

#include <cmath>

#include "layout/composition/bric/BricNode.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric {

using namespace util::internal;

BricTransformation::BricTransformation(const geometry::Size& targetSize, bool forceToTargetSize)
    : myTargetSize(targetSize), myForceToTargetSize(forceToTargetSize), myScaleX(NAN), myScaleY(NAN),
      myTranslateFromTargetX(NAN), myTranslateFromTargetY(NAN)
{
}

void BricTransformation::fit(const BricNode& root)
{
    float w = myTargetSize.getWidth(), h = myTargetSize.getHeight();
    if (myForceToTargetSize) {
        myScaleX = w / root.width;
        myScaleY = h / root.height;
    } else {
        float s = root.aspectRatio > w / h ? w / root.width : h / root.height;
        myScaleX = s;
        myScaleY = s;
    }
    myTranslateFromTargetX = std::fabs(w / myScaleX - root.width) * 0.5f;
    myTranslateFromTargetY = std::fabs(h / myScaleY - root.height) * 0.5f;
}

bool BricTransformation::operator==(const BricTransformation& o) const
{
    return myTargetSize == o.myTargetSize && myForceToTargetSize == o.myForceToTargetSize &&
           myScaleX == o.myScaleX && myScaleY == o.myScaleY && myTranslateFromTargetX == o.myTranslateFromTargetX &&
           myTranslateFromTargetY == o.myTranslateFromTargetY;
}

int32_t BricTransformation::hashCode() const
{
    int32_t h = myTargetSize.hashCode();
    h = combine(h, hashBool(myForceToTargetSize));
    h = combine(h, hashFloatNumber(myScaleX));
    h = combine(h, hashFloatNumber(myScaleY));
    h = combine(h, hashFloatNumber(myTranslateFromTargetX));
    return combine(h, hashFloatNumber(myTranslateFromTargetY));
}

std::string BricTransformation::toString() const
{
    return "BricTransformation(targetSize=" + myTargetSize.toString() +
           ", forceToTargetSize= " + (myForceToTargetSize ? "true" : "false") + ", scaleX=" + floatText(myScaleX) +
           ", scaleY=" + floatText(myScaleY) + ", translateFromTargetX=" + floatText(myTranslateFromTargetX) +
           ", translateFromTargetY=" + floatText(myTranslateFromTargetY) + ")";
}

} // namespace tessel::layout::composition::bric
