#include "layout/composition/data/LayoutItemConstraintsImpl.h"

#include "util/NumberText.h"

namespace tessel::layout::composition::data {

namespace {
std::string text(const std::optional<float>& v)
{
    return v ? util::internal::floatText(*v) : "null";
}
} // namespace

std::string LayoutItemConstraintsImpl::toString() const
{
    const auto& v = myValues;
    return "LayoutItemConstraintsImpl(layoutItemId=" + v.myLayoutItemId.toString() +
           ", priority=" + (v.myPriority ? std::to_string(*v.myPriority) : "null") +
           ", preferredWidth=" + text(v.myPreferredWidth) + ", preferredHeight=" + text(v.myPreferredHeight) +
           ", minimumWidth=" + text(v.myMinimumWidth) + ", minimumHeight=" + text(v.myMinimumHeight) +
           ", maximumWidth=" + text(v.myMaximumWidth) + ", maximumHeight=" + text(v.myMaximumHeight) +
           ", aspectRatio=" + text(v.myAspectRatio) +
           ", position=" + (v.myPosition ? data::toString(*v.myPosition) : "null") +
           ",fixedPosition=" + (v.myFixedPosition ? v.myFixedPosition->toString() : "null") +
           ", isFixedAspectRatio=" + (v.myIsFixedAspectRatio ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::data
