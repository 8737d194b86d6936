#pragma once

#include "TesselExport.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition {

// True exactly for the named entry.
class TESSEL_EXPORT LayoutAreaStateUtil
{
public:
    static const LayoutAreaStateUtil& instance()
    {
        static const LayoutAreaStateUtil util;
        return util;
    }
    bool isAdded(data::LayoutAreaState s) const { return s == data::LayoutAreaState::ADDED; }
    bool isChanged(data::LayoutAreaState s) const { return s == data::LayoutAreaState::CHANGED; }
    bool isDeleted(data::LayoutAreaState s) const { return s == data::LayoutAreaState::DELETED; }
};

} // namespace tessel::layout::composition
