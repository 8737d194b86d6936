#pragma once

#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::svg {

// An element of a mask document.
class TESSEL_EXPORT SVGElement
{
public:
    virtual ~SVGElement();
    // The element's complete tag.
    virtual std::string toSvgTagString() const = 0;
};

using SVGElementPtr = std::shared_ptr<const SVGElement>;

} // namespace tessel::layout::composition::svg
