#include "layout/composition/data/LayoutItemConstraints.h"

namespace tessel::layout::composition::data {

LayoutItemConstraints::~LayoutItemConstraints() = default;

bool hasMinMaxConstraints(const LayoutItemConstraints& c)
{
    return c.getMinimumWidth() || c.getMinimumHeight() || c.getMaximumWidth() || c.getMaximumHeight();
}

bool hasPreferredSize(const LayoutItemConstraints& c)
{
    return c.getPreferredWidth() || c.getPreferredHeight();
}

} // namespace tessel::layout::composition::data
