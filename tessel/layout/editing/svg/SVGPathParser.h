#pragma once

#include <string_view>

#include "layout/editing/svg/SVGPath.h"

namespace tessel::layout::composition::svg {

// Reads the first path element of a text (one with a "d" and a following
// "fill" attribute) back into a path. Only the absolute commands M, L, H, V,
// C, S, Q, T, A and Z are known; every number may use the full SVG number
// syntax, so exponent forms such as "1.0E-4" read back as written.
class TESSEL_EXPORT SVGPathParser
{
public:
    SVGPath parse(std::string_view text) const;
};

} // namespace tessel::layout::composition::svg
