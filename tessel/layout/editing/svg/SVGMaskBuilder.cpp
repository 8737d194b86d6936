#include "layout/editing/svg/SVGMaskBuilder.h"

#include "base/InvalidArgument.h"

namespace tessel::layout::composition::svg {

SVGMaskBuilder& SVGMaskBuilder::setWidth(float width)
{
    myWidth = width;
    return *this;
}

SVGMaskBuilder& SVGMaskBuilder::setHeight(float height)
{
    myHeight = height;
    return *this;
}

SVGMaskBuilder& SVGMaskBuilder::setMaskType(SVGMaskTypePtr maskType)
{
    myMaskType = std::move(maskType);
    return *this;
}

SVGMaskBuilder& SVGMaskBuilder::setTransformation(std::optional<AreaTransformation> transformation)
{
    myTransformation = std::move(transformation);
    return *this;
}

SVGMaskBuilder& SVGMaskBuilder::addElement(SVGElementPtr element)
{
    myElements.push_back(std::move(element));
    return *this;
}

SVGMask SVGMaskBuilder::build()
{
    if (!myWidth || !myHeight)
        throw tessel::internal::InvalidArgument("Required value was null.");
    return SVGMask(std::move(myElements), std::move(myMaskType), std::move(myTransformation), *myWidth, *myHeight);
}

} // namespace tessel::layout::composition::svg
