#include "layout/editing/svg/SVGPath.h"

#include "layout/editing/svg/SVGPathParser.h"

namespace tessel::layout::composition::svg {

SVGElement::~SVGElement() = default;

SVGPath::SVGPath(std::vector<SVGCommandPtr> svgCommands, std::optional<std::string> fill)
    : mySvgCommands(std::move(svgCommands)), myFill(std::move(fill))
{
}

std::string SVGPath::toSvgTagString() const
{
    std::string tag = "<path d=\"";
    for (size_t i = 0; i < mySvgCommands.size(); ++i) {
        if (i > 0)
            tag += ' ';
        tag += mySvgCommands[i]->toSvgString();
    }
    tag += "\" ";
    if (myFill)
        tag += "fill=\"" + *myFill + "\" ";
    tag += "/>";
    return tag;
}

std::string SVGPath::toString() const
{
    std::string text = "SVGPath(svgCommands=";
    for (size_t i = 0; i < mySvgCommands.size(); ++i) {
        if (i > 0)
            text += ',';
        text += mySvgCommands[i]->toString();
    }
    return text + ")";
}

SVGPath SVGPath::scale(float sx, float sy) const
{
    std::vector<SVGCommandPtr> commands;
    commands.reserve(mySvgCommands.size());
    for (const SVGCommandPtr& command : mySvgCommands)
        commands.push_back(command->scaled(sx, sy));
    return SVGPath(std::move(commands), std::nullopt);
}

SVGPath SVGPath::fromString(std::string_view text)
{
    return SVGPathParser().parse(text);
}

} // namespace tessel::layout::composition::svg
