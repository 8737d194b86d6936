#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/editing/svg/SVGCommand.h"
#include "layout/editing/svg/SVGElement.h"

namespace tessel::layout::composition::svg {

// A path element: its commands and an optional fill written unchanged.
class TESSEL_EXPORT SVGPath : public SVGElement
{
public:
    SVGPath(std::vector<SVGCommandPtr> svgCommands, std::optional<std::string> fill);

    const std::vector<SVGCommandPtr>& getSvgCommands() const { return mySvgCommands; }
    const std::optional<std::string>& getFill() const { return myFill; }

    // <path d="..." fill="..." />, the fill attribute only when there is one.
    std::string toSvgTagString() const override;
    std::string toString() const;
    // A new path of scaled commands and without fill.
    SVGPath scale(float sx, float sy) const;

    // Reads the first path element of the text that has a "d" and, after it, a "fill" attribute.
    static SVGPath fromString(std::string_view text);

private:
    std::vector<SVGCommandPtr> mySvgCommands;
    std::optional<std::string> myFill;
};

} // namespace tessel::layout::composition::svg
