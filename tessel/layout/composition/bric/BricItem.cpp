#include "layout/composition/bric/BricItem.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/data/ImageItem.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric {

using namespace util::internal;
using data::LayoutPosition;

BricItem::BricItem(int32_t uniqueId, data::LayoutItemPtr item, data::LayoutItemConstraintsPtr constraints,
                   std::vector<float> possibleAspectRatios, AspectRatioRange aspectRatioRange, float aspectRatio)
    : myUniqueId(uniqueId), myItem(std::move(item)), myConstraints(std::move(constraints)),
      myPossibleAspectRatios(std::move(possibleAspectRatios)), myAspectRatioRange(aspectRatioRange),
      myAspectRatio(aspectRatio), myIsPortrait(aspectRatio < 1.0f)
{
    if (!(std::isfinite(aspectRatio) && aspectRatio > 0.0f))
        throw tessel::internal::InvalidArgument("The aspect ratio of " + myItem->getId().toString() +
                                        " must be positive and finite but was " + floatText(aspectRatio) + ".");
    myImageItem = dynamic_cast<const item::ImageItem*>(myItem.get());
    myImageAspectRatio = myImageItem ? myImageItem->getAspectRatio() : aspectRatio;
}

BricItem::BricItem(int32_t uniqueId, data::LayoutItemPtr item, data::LayoutItemConstraintsPtr constraints)
    : BricItem(uniqueId, item, constraints, {aspectRatioOf(*item, *constraints)},
               {aspectRatioOf(*item, *constraints), aspectRatioOf(*item, *constraints)},
               aspectRatioOf(*item, *constraints))
{
}

bool BricItem::hasPositionConstraint() const
{
    return myConstraints->getPosition() || myConstraints->getFixedPosition();
}

const std::string& BricItem::sortKey() const
{
    if (myImageItem)
        return myImageItem->getMediaId().value();
    return myItem->getId().getValue();
}

bool BricItem::equals(const data::LayoutItem& other) const
{
    auto* o = dynamic_cast<const BricItem*>(&other);
    return o && o->myUniqueId == myUniqueId && o->myItem->equals(*myItem);
}

int32_t BricItem::hashCode() const
{
    return combine(myUniqueId, myItem->hashCode());
}

std::string BricItem::toString() const
{
    std::string list;
    for (float r : myPossibleAspectRatios)
        list += (list.empty() ? "" : ", ") + floatText(r);
    return "BricItem(uniqueId=" + std::to_string(myUniqueId) + ", aspectRatio=" + floatText(myAspectRatio) +
           ", possibleAspectRatios=[" + list + "], aspectRatioRange=" + floatText(myAspectRatioRange.start) + ".." +
           floatText(myAspectRatioRange.endInclusive) + " ,item=" + myItem->toString() +
           ", constraints=" + myConstraints->toString() + ")";
}

std::shared_ptr<BricNode> BricItem::toLeafNode(float targetAspectRatio) const
{
    auto leaf = std::make_shared<BricNode>();
    leaf->value = shared_from_this();
    leaf->aspectRatio = myAspectRatio;
    leaf->targetAspectRatio = targetAspectRatio;
    leaf->containsPosition = hasPositionConstraint();
    return leaf;
}

bool BricItem::fitsFirstChild(const BricNode& node, BricSplit split) const
{
    auto position = myConstraints->getPosition();
    if (!position)
        return true;
    bool v = split == BricSplit::V, h = split == BricSplit::H;
    switch (*position) {
    case LayoutPosition::TOP:
    case LayoutPosition::TOP_LEFT:
    case LayoutPosition::LEFT:
    case LayoutPosition::CENTER:
        return true;
    case LayoutPosition::TOP_RIGHT:
        return h;
    case LayoutPosition::BOTTOM:
    case LayoutPosition::BOTTOM_LEFT:
        return v;
    case LayoutPosition::BOTTOM_RIGHT:
        return false;
    case LayoutPosition::RIGHT:
        return h && !node.hasSplitOnPath(BricSplit::V);
    }
    return true;
}

bool BricItem::fitsSecondChild(const BricNode& node, BricSplit split) const
{
    auto position = myConstraints->getPosition();
    if (!position)
        return true;
    bool v = split == BricSplit::V, h = split == BricSplit::H;
    switch (*position) {
    case LayoutPosition::TOP:
    case LayoutPosition::TOP_RIGHT:
        return v;
    case LayoutPosition::TOP_LEFT:
        return false;
    case LayoutPosition::BOTTOM:
    case LayoutPosition::BOTTOM_RIGHT:
    case LayoutPosition::RIGHT:
    case LayoutPosition::CENTER:
        return true;
    case LayoutPosition::BOTTOM_LEFT:
        return h;
    case LayoutPosition::LEFT:
        return h && !node.hasSplitOnPath(BricSplit::V);
    }
    return true;
}

} // namespace tessel::layout::composition::bric
