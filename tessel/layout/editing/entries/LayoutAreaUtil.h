#pragma once

#include <string>

#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition {

// Exact class tests of areas (an image caption is no image area), false for no area.
class TESSEL_EXPORT LayoutAreaUtil
{
public:
    static const LayoutAreaUtil& instance();
    bool isAutoLayout(const data::LayoutArea* area) const;
    bool isHeadline(const data::LayoutArea* area) const;
    bool isImageArea(const data::LayoutArea* area) const;
    bool isImageCaption(const data::LayoutArea* area) const;
    bool isPlaceholder(const data::LayoutArea* area) const;
    bool isSpacer(const data::LayoutArea* area) const;
    bool isTextArea(const data::LayoutArea* area) const;
    std::string toString(const data::LayoutArea& area) const { return area.toString(); }
};

} // namespace tessel::layout::composition
