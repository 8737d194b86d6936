#include "layout/composition/bric/BricItemFunctions.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "data/media/SaliencyRegionUtils.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/TextItem.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::bric {

float aspectRatioOf(const data::LayoutItem& item, const data::LayoutItemConstraints& c)
{
    if (c.getAspectRatio())
        return *c.getAspectRatio();
    if (c.getFixedPosition())
        return c.getFixedPosition()->getWidth() / c.getFixedPosition()->getHeight();
    if (c.getPreferredWidth() && c.getPreferredHeight())
        return *c.getPreferredWidth() / *c.getPreferredHeight();
    if (auto* image = dynamic_cast<const item::ImageItem*>(&item))
        return image->getAspectRatio();
    if (!c.getMaximumWidth())
        throw tessel::internal::InvalidState("no valid aspect ratio for item " + item.getId().toString());
    if (!c.getMaximumHeight())
        throw tessel::internal::InvalidArgument(std::string("Required value was null."));
    return *c.getMaximumWidth() / *c.getMaximumHeight();
}

PriorityMap itemPriorities(const std::vector<BricItemPtr>& items)
{
    PriorityMap result;
    bool any = false;
    for (const auto& i : items)
        any = any || i->getConstraints().getPriority().has_value();
    if (!any)
        return result;
    for (const auto& i : items) {
        const auto& id = i->getConstraints().getLayoutItemId();
        int32_t priority = i->getConstraints().getPriority().value_or(0);
        bool found = false;
        for (auto& entry : result)
            if (entry.first == id) {
                entry.second = priority;
                found = true;
            }
        if (!found)
            result.emplace_back(id, priority);
    }
    return result;
}

namespace {
int32_t truncated(float v)
{
    return tessel::util::internal::truncateToInt32(v);
}
} // namespace

AspectRatioRange saliencyAspectRatioRange(const data::LayoutItem& item, float r)
{
    auto* image = dynamic_cast<const item::ImageItem*>(&item);
    if (!image)
        return {r, r};
    auto range = tessel::internal::SaliencyRegionUtils().aspectRatioRange(image->getVisionDescriptors().get(),
                                                                 truncated(image->getOriginalWidth()),
                                                                 truncated(image->getOriginalHeight()));
    return {range.start, range.endInclusive};
}

bool hasFacesOrText(const data::LayoutItem* item)
{
    if (auto* wrapper = dynamic_cast<const BricItem*>(item))
        return hasFacesOrText(wrapper->getItem().get());
    if (dynamic_cast<const item::TextItem*>(item))
        return true;
    if (auto* image = dynamic_cast<const item::ImageItem*>(item)) {
        const auto& vision = image->getVisionDescriptors();
        return vision && vision->faces() && !vision->faces()->empty();
    }
    return false;
}

} // namespace tessel::layout::composition::bric
