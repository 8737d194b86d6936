#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// An area that belongs to another area (a caption to its photo).
class TESSEL_EXPORT LayoutReference
{
public:
    virtual ~LayoutReference();
    virtual const std::string& referenceId() const = 0;
};

} // namespace tessel::layout::composition::data
