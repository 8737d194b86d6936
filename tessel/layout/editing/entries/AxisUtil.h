#pragma once

#include "TesselExport.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition {

// Questions about enumerated values for hosts without the engine's enumerations.
class TESSEL_EXPORT AxisUtil
{
public:
    static const AxisUtil& instance()
    {
        static const AxisUtil util;
        return util;
    }
    bool isHorizontal(data::Axis axis) const { return axis == data::Axis::HORIZONTAL; }
};

} // namespace tessel::layout::composition
