#include "layout/composition/bric/BricItemCreator.h"

#include <algorithm>

#include "base/InvalidArgument.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/bric/AspectRatioFallbackCalculator.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/LayoutGroupImpl.h"

namespace tessel::layout::composition::bric {

using data::LayoutItemConstraintBuilder;
using data::LayoutPosition;
using geometry::Rect;

namespace {
data::LayoutItemConstraintsPtr requireConstraints(const data::LayoutItems& items, const data::LayoutItemId& id)
{
    auto c = items.constraintsOf(id);
    if (!c)
        throw tessel::internal::InvalidArgument(std::string("Required value was null."));
    return c;
}
} // namespace

LayoutPosition BricItemCreator::positionByThirds(const Rect& area, const Rect& r)
{
    const float third = 0.33333334f;
    float leftEnd = area.getLeft() + area.getWidth() * third;
    float rightBegin = area.getLeft() + area.getWidth() - area.getWidth() * third;
    float topEnd = area.getTop() + area.getHeight() * third;
    float bottomBegin = area.getTop() + area.getHeight() - area.getHeight() * third;
    bool left = leftEnd > r.getLeft(), right = r.getRight() > rightBegin;
    bool top = topEnd > r.getTop(), bottom = r.getBottom() > bottomBegin;
    if (left && top)
        return LayoutPosition::TOP_LEFT;
    if (right && top)
        return LayoutPosition::TOP_RIGHT;
    if (left && bottom)
        return LayoutPosition::BOTTOM_LEFT;
    if (right && bottom)
        return LayoutPosition::BOTTOM_RIGHT;
    if (top)
        return LayoutPosition::TOP;
    if (bottom)
        return LayoutPosition::BOTTOM;
    if (left)
        return LayoutPosition::LEFT;
    if (right)
        return LayoutPosition::RIGHT;
    return LayoutPosition::CENTER;
}

std::vector<BricItemPtr> BricItemCreator::createItems(const data::LayoutDescription& description)
{
    const data::LayoutItems& items = *description.getItems();
    const data::LayoutConfiguration& configuration = description.getConfiguration();
    const Rect area = configuration.layoutRect();
    const float hs = configuration.getHorizontalSpacing(), vs = configuration.getVerticalSpacing();
    const bool saliency = configuration.isUsingSaliency();

    std::vector<data::LayoutItemPtr> kept;
    for (const auto& item : items.getItems()) {
        auto c = items.constraintsOf(item->getId());
        if (data::isCompositionItem(item.get(), area, c.get()))
            kept.push_back(item);
    }

    std::vector<BricItemPtr> first;
    for (size_t i = 0; i < kept.size(); ++i) {
        const int32_t uid = static_cast<int32_t>(i);
        auto c = requireConstraints(items, kept[i]->getId());
        if (auto* group = dynamic_cast<const item::LayoutGroupImpl*>(kept[i].get())) {
            std::vector<data::LayoutItemPtr> children;
            for (const auto& child : group->getChildren())
                children.push_back(std::make_shared<BricItem>(uid, child, c));
            auto newGroup = std::make_shared<item::LayoutGroupImpl>(group->getId(), std::move(children),
                                                                    group->getWidth(), group->getHeight());
            first.push_back(std::make_shared<BricItem>(uid, newGroup, c));
        } else {
            first.push_back(std::make_shared<BricItem>(uid, kept[i], c));
        }
    }

    std::vector<BricItemPtr> finals;
    for (size_t i = 0; i < first.size(); ++i) {
        const int32_t uid = static_cast<int32_t>(i);
        const data::LayoutItemPtr& item = first[i]->getItem();
        LayoutItemConstraintBuilder b(*requireConstraints(items, item->getId()));
        if (b.myPreferredWidth)
            *b.myPreferredWidth += hs;
        if (b.myMinimumWidth)
            *b.myMinimumWidth += hs;
        if (b.myMaximumWidth)
            *b.myMaximumWidth += hs;
        if (b.myPreferredHeight)
            *b.myPreferredHeight += vs;
        if (b.myMinimumHeight)
            *b.myMinimumHeight += vs;
        if (b.myMaximumHeight)
            *b.myMaximumHeight += vs;
        if (b.myFixedPosition) {
            auto inter = geometry::intersect(*b.myFixedPosition, area);
            if (inter && !inter->isEmpty()) {
                b.myFixedPosition = Rect(inter->getLeft() - area.getLeft(), inter->getTop() - area.getTop(),
                                         inter->getWidth(), inter->getHeight());
                b.myPosition = positionByThirds(area, *inter);
            }
        }
        auto c = b.build();
        float r = aspectRatioOf(*item, *c);
        AspectRatioRange range{r, r};
        std::vector<float> candidates{r};
        if (saliency) {
            range = saliencyAspectRatioRange(*item, r);
            auto* image = dynamic_cast<const item::ImageItem*>(item.get());
            if (image && image->getSalientRegion() && image->getSalientRegion()->getWidth() > 0.0f &&
                image->getSalientRegion()->getHeight() > 0.0f && !c->isFixedAspectRatio()) {
                const Rect& region = *image->getSalientRegion();
                float low = std::clamp(range.start, std::min(r, 0.7f), std::max(r, 1.7f));
                float high = std::clamp(range.endInclusive, std::min(r, 0.7f), std::max(r, 1.7f));
                float fourth = image->getAspectRatio() < 1.0f ? 2.0f / 3.0f : 1.5f;
                for (float v : {1.0f / r, region.getWidth() / region.getHeight(), 1.0f, fourth})
                    if (low <= v && v <= high)
                        candidates.push_back(v);
            }
        }
        if (first.size() == 2) {
            bool p0 = first[0]->isPortrait(), p1 = first[1]->isPortrait();
            auto horizontal = AspectRatioFallbackCalculator::horizontalStripAspectRatios(area);
            auto vertical = AspectRatioFallbackCalculator::verticalStripAspectRatios(area);
            if (!p0 && !p1)
                candidates.insert(candidates.end(), horizontal.begin(), horizontal.end());
            else if (p0 && p1)
                candidates.insert(candidates.end(), vertical.begin(), vertical.end());
            else {
                candidates.insert(candidates.end(), horizontal.begin(), horizontal.end());
                candidates.insert(candidates.end(), vertical.begin(), vertical.end());
            }
        }
        finals.push_back(std::make_shared<BricItem>(uid, item, c, candidates, range, r));
    }

    std::vector<BricItemPtr> result;
    if (saliency) {
        for (const auto& f : finals)
            for (float ratio : f->getPossibleAspectRatios())
                result.push_back(std::make_shared<BricItem>(f->getUniqueId(), f->getItem(), f->getConstraintsPtr(),
                                                            f->getPossibleAspectRatios(),
                                                            saliencyAspectRatioRange(*f->getItem(), ratio), ratio));
    } else {
        result = std::move(finals);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const BricItemPtr& a, const BricItemPtr& b) { return a->getId() < b->getId(); });
    return result;
}

} // namespace tessel::layout::composition::bric
