#include "layout/editing/svg/SVGMask.h"

#include "base/InvalidArgument.h"
#include "layout/editing/svg/SVGPathParser.h"
#include "layout/editing/svg/SVGTextScanner.h"
#include "layout/editing/util/FloatReading.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::svg {

using tessel::util::internal::floatText;

SVGMask::SVGMask(std::vector<SVGElementPtr> svgElements, SVGMaskTypePtr maskType,
                 std::optional<AreaTransformation> transformation, float width, float height)
    : mySvgElements(std::move(svgElements)), myMaskType(std::move(maskType)),
      myTransformation(std::move(transformation)), myWidth(width), myHeight(height)
{
}

std::string SVGMask::toSVGString() const
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + floatText(myWidth) + "\" height=\"" +
                       floatText(myHeight) + "\"><metadata>";
    if (myMaskType)
        text += myMaskType->toSVGTagString();
    if (myTransformation)
        text += myTransformation->toSVGTagString();
    text += "</metadata>";
    for (const SVGElementPtr& element : mySvgElements)
        text += element->toSvgTagString();
    text += "</svg>";
    return text;
}

std::optional<SVGMask> SVGMask::fromString(const std::optional<std::string_view>& text)
{
    if (!text)
        return std::nullopt;
    const auto size = SVGTextScanner::rootSize(*text);
    if (!size)
        throw tessel::internal::InvalidArgument("Invalid SVG: Missing width and height attributes.");
    const float width = internal::util::readFloat(size->first);
    const float height = internal::util::readFloat(size->second);
    SVGMaskTypePtr maskType = SVGMaskType::fromString(*text);
    std::optional<AreaTransformation> transformation;
    if (const auto d = SVGTextScanner::transformationData(*text))
        transformation = AreaTransformation::fromString(*d);
    const std::string body = SVGTextScanner::withoutMetadata(*text);
    std::vector<SVGElementPtr> elements;
    const SVGPathParser parser;
    for (std::string_view element : SVGTextScanner::shapeElements(body))
        if (element.substr(0, 5) == "<path")
            elements.push_back(std::make_shared<SVGPath>(parser.parse(element)));
    return SVGMask(std::move(elements), std::move(maskType), std::move(transformation), width, height);
}

} // namespace tessel::layout::composition::svg
