#include "data/vision/FaceBuilder.h"

#include "base/InvalidArgument.h"
#include "util/NumberText.h"

namespace tessel::data {

Face FaceBuilder::build() const
{
    if (!myBoundingBox)
        throw internal::InvalidArgument("Required boundingBox was null.");
    const Face result(*myBoundingBox, myCaptureQuality);
    if (!(myCaptureQuality >= 0.0f && myCaptureQuality <= 1.0f))
        throw internal::InvalidArgument("CaptureQuality must be in 0..1 but was "
                                        + util::internal::floatText(myCaptureQuality) + ".");
    return result;
}

Face face(const std::function<void(FaceBuilder&)>& configure)
{
    FaceBuilder builder;
    configure(builder);
    return builder.build();
}

} // namespace tessel::data
