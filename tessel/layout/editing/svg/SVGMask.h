#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/editing/svg/AreaTransformation.h"
#include "layout/editing/svg/SVGElement.h"
#include "layout/editing/svg/SVGMaskType.h"

namespace tessel::layout::composition::svg {

// What of an area's picture shows (white) and what is hidden (black), with
// the shape it was drawn as and the change of the area made for it.
class TESSEL_EXPORT SVGMask
{
public:
    SVGMask(std::vector<SVGElementPtr> svgElements, SVGMaskTypePtr maskType,
            std::optional<AreaTransformation> transformation, float width, float height);

    const std::vector<SVGElementPtr>& getSvgElements() const { return mySvgElements; }
    const SVGMaskTypePtr& getMaskType() const { return myMaskType; }
    const std::optional<AreaTransformation>& getTransformation() const { return myTransformation; }
    float getWidth() const { return myWidth; }
    float getHeight() const { return myHeight; }

    // The one-line SVG document.
    std::string toSVGString() const;
    // No mask for no text; fails on a document it cannot read.
    static std::optional<SVGMask> fromString(const std::optional<std::string_view>& text);

private:
    std::vector<SVGElementPtr> mySvgElements;
    SVGMaskTypePtr myMaskType;
    std::optional<AreaTransformation> myTransformation;
    float myWidth;
    float myHeight;
};

} // namespace tessel::layout::composition::svg
