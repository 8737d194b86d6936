#pragma once

#include "TesselExport.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition {

// True exactly for the named entry.
class TESSEL_EXPORT LayoutAreaTypeUtil
{
public:
    static const LayoutAreaTypeUtil& instance()
    {
        static const LayoutAreaTypeUtil util;
        return util;
    }
    bool isHeadline(data::LayoutAreaType t) const { return t == data::LayoutAreaType::HEADLINE; }
    bool isImageArea(data::LayoutAreaType t) const { return t == data::LayoutAreaType::IMAGE_AREA; }
    bool isImageCaption(data::LayoutAreaType t) const { return t == data::LayoutAreaType::IMAGE_CAPTION; }
    bool isPlaceholder(data::LayoutAreaType t) const { return t == data::LayoutAreaType::PLACEHOLDER; }
    bool isSpacer(data::LayoutAreaType t) const { return t == data::LayoutAreaType::SPACER; }
    bool isTextArea(data::LayoutAreaType t) const { return t == data::LayoutAreaType::TEXT_AREA; }
};

} // namespace tessel::layout::composition
