#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::layout::composition::svg {

// Finds the few tags of a mask document in plain text. Written by hand, in
// linear passes, because documents and their path data may be megabytes long.
// "\s" means blank, tab, line feed, vertical tab, form feed or carriage
// return; a "line" ends at a line feed or carriage return.
class TESSEL_EXPORT SVGTextScanner
{
public:
    using Pair = std::pair<std::string_view, std::string_view>;

    // The first <path \s+ d="D" [\s+ other attributes] \s+ fill="F" ... /> with
    // non-empty D and F, the "/>" on the line of the fill: (D, F).
    static std::optional<Pair> pathElement(std::string_view text);
    // The first <maskType \s+ type="T" ... d="D" ... /> on one line: (T, D).
    static std::optional<Pair> maskTypeElement(std::string_view text);
    // The first start tag <svg ...> with a width="W" attribute and, after it
    // in the same tag, a height="H" attribute: (W, H).
    static std::optional<Pair> rootSize(std::string_view text);
    // The "d" of the first <transformation \s+ d="D" ...> with non-empty D.
    static std::optional<std::string_view> transformationData(std::string_view text);
    // The text without its <metadata>...</metadata> blocks (tag names in any case).
    static std::string withoutMetadata(std::string_view text);
    // Every <path|circle|rect|polygon|line ... /> or <...>...</same> element
    // in order (tag names in any case), as the element's text.
    static std::vector<std::string_view> shapeElements(std::string_view text);
};

} // namespace tessel::layout::composition::svg
