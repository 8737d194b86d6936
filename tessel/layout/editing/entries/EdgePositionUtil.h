#pragma once

#include "TesselExport.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition {

// True exactly for the named entry.
class TESSEL_EXPORT EdgePositionUtil
{
public:
    static const EdgePositionUtil& instance()
    {
        static const EdgePositionUtil util;
        return util;
    }
    bool isBottom(data::EdgePosition p) const { return p == data::EdgePosition::BOTTOM; }
    bool isLeft(data::EdgePosition p) const { return p == data::EdgePosition::LEFT; }
    bool isRight(data::EdgePosition p) const { return p == data::EdgePosition::RIGHT; }
    bool isTop(data::EdgePosition p) const { return p == data::EdgePosition::TOP; }
};

} // namespace tessel::layout::composition
