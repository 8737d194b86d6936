#pragma once

#include <optional>

#include "layout/editing/svg/SVGMask.h"

namespace tessel::layout::composition::svg {

// Assembles a mask; used once, up to build.
class TESSEL_EXPORT SVGMaskBuilder
{
public:
    SVGMaskBuilder& setWidth(float width);
    SVGMaskBuilder& setHeight(float height);
    SVGMaskBuilder& setMaskType(SVGMaskTypePtr maskType);
    SVGMaskBuilder& setTransformation(std::optional<AreaTransformation> transformation);
    SVGMaskBuilder& addElement(SVGElementPtr element);
    // Fails when the width or the height was never set.
    SVGMask build();

private:
    std::optional<float> myWidth;
    std::optional<float> myHeight;
    SVGMaskTypePtr myMaskType;
    std::optional<AreaTransformation> myTransformation;
    std::vector<SVGElementPtr> myElements;
};

} // namespace tessel::layout::composition::svg
