#include "layout/composition/data/LayoutItemConstraintBuilder.h"

#include "layout/composition/data/LayoutItemConstraintsImpl.h"

namespace tessel::layout::composition::data {

LayoutItemConstraintBuilder::LayoutItemConstraintBuilder(LayoutItemId layoutItemId)
    : myLayoutItemId(std::move(layoutItemId))
{
}

LayoutItemConstraintBuilder::LayoutItemConstraintBuilder(const LayoutItemConstraints& s)
    : myLayoutItemId(s.getLayoutItemId()), myPriority(s.getPriority()), myPreferredWidth(s.getPreferredWidth()),
      myPreferredHeight(s.getPreferredHeight()), myMinimumWidth(s.getMinimumWidth()),
      myMinimumHeight(s.getMinimumHeight()), myMaximumWidth(s.getMaximumWidth()),
      myMaximumHeight(s.getMaximumHeight()), myAspectRatio(s.getAspectRatio()), myPosition(s.getPosition()),
      myFixedPosition(s.getFixedPosition()), myIsFixedAspectRatio(s.isFixedAspectRatio())
{
}

LayoutItemConstraintsPtr LayoutItemConstraintBuilder::build() const
{
    return std::make_shared<LayoutItemConstraintsImpl>(*this);
}

} // namespace tessel::layout::composition::data
