#include "layout/editing/svg/SVGMaskType.h"

#include <vector>

#include "base/InvalidArgument.h"
#include "layout/editing/svg/SVGTextScanner.h"
#include "layout/editing/util/FloatReading.h"
#include "util/NumberText.h"

namespace tessel {

using layout::composition::data::EdgePosition;
using tessel::util::internal::floatText;

namespace {

std::string tag(const char* keyword, std::initializer_list<float> fields)
{
    std::string d;
    for (float field : fields) {
        if (!d.empty())
            d += ' ';
        d += floatText(field);
    }
    return std::string("<maskType type=\"") + keyword + "\" d=\"" + d + "\" />";
}

} // namespace

SVGMaskType::~SVGMaskType() = default;

std::string SVGMaskType::RoundedCorners::toSVGTagString() const
{
    return tag("roundedCorners", {myTopLeft, myTopRight, myBottomRight, myBottomLeft});
}

std::string SVGMaskType::DecorativeFrame::toSVGTagString() const
{
    return tag("decorativeFrame", {myTopLeft, myTopRight, myBottomRight, myBottomLeft, myPadding, myThickness});
}

std::string SVGMaskType::SkewedEdges::toSVGTagString() const
{
    return tag("skewedEdges", {myTop, myLeft, myBottom, myRight});
}

SVGMaskTypePtr SVGMaskType::fromString(std::string_view text)
{
    const auto element = layout::composition::svg::SVGTextScanner::maskTypeElement(text);
    if (!element)
        throw internal::InvalidArgument("Invalid or missing <maskType> tag in SVG.");
    // Every number is read before the keyword is looked at.
    std::vector<float> v;
    std::string_view d = element->second;
    while (true) {
        const size_t blank = d.find(' ');
        v.push_back(layout::composition::internal::util::readFloat(d.substr(0, blank)));
        if (blank == std::string_view::npos)
            break;
        d.remove_prefix(blank + 1);
    }
    const std::string_view keyword = element->first;
    if (keyword == "roundedCorners") {
        if (v.size() != 4)
            throw internal::InvalidArgument("Invalid data for roundedCorners.");
        return std::make_shared<RoundedCorners>(v[0], v[1], v[2], v[3]);
    }
    if (keyword == "skewedEdges") {
        if (v.size() != 4)
            throw internal::InvalidArgument("Invalid data for skewedEdges.");
        return std::make_shared<SkewedEdges>(v[0], v[1], v[2], v[3]);
    }
    if (keyword == "decorativeFrame") {
        if (v.size() != 6)
            throw internal::InvalidArgument("Invalid data for decorativeFrame.");
        return std::make_shared<DecorativeFrame>(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    throw internal::InvalidArgument("Unsupported mask type: " + std::string(keyword));
}

float skewAngle(const SVGMaskType* maskType, EdgePosition edge)
{
    const auto* skewed = dynamic_cast<const SVGMaskType::SkewedEdges*>(maskType);
    if (!skewed)
        return 0.0f;
    switch (edge) {
    case EdgePosition::TOP:
        return skewed->getTop();
    case EdgePosition::BOTTOM:
        return skewed->getBottom();
    case EdgePosition::LEFT:
        return skewed->getLeft();
    case EdgePosition::RIGHT:
        return skewed->getRight();
    }
    return 0.0f;
}

} // namespace tessel
