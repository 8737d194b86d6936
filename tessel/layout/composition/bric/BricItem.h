#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/composition/bric/BricSplit.h"
#include "layout/composition/data/LayoutItem.h"
#include "layout/composition/data/LayoutItemConstraints.h"

namespace tessel::layout::composition::item {
class ImageItem;
}

namespace tessel::layout::composition::bric {

class BricNode;

// A closed range of aspect ratios.
struct AspectRatioRange
{
    float start;
    float endInclusive;
    bool contains(float value) const { return start <= value && value <= endInclusive; }
    bool operator==(const AspectRatioRange&) const = default;
};

// A layout item as one composition sees it: its constraints for this
// composition, its preferred aspect ratio, the range it may take and the
// alternatives the tree generator may try. Several items made from one layout
// item share its uniqueId.
// Always held by shared pointers: leaves share the item they show.
class TESSEL_EXPORT BricItem : public data::LayoutItem, public std::enable_shared_from_this<BricItem>
{
public:
    // The aspect ratio must be positive and finite: the tree generator's pair
    // search and every block size derive from it.
    BricItem(int32_t uniqueId, data::LayoutItemPtr item, data::LayoutItemConstraintsPtr constraints,
             std::vector<float> possibleAspectRatios, AspectRatioRange aspectRatioRange, float aspectRatio);
    // The aspect ratio from the item and its constraints, as its only possibility.
    BricItem(int32_t uniqueId, data::LayoutItemPtr item, data::LayoutItemConstraintsPtr constraints);

    int32_t getUniqueId() const { return myUniqueId; }
    const data::LayoutItemPtr& getItem() const { return myItem; }
    const data::LayoutItemConstraints& getConstraints() const { return *myConstraints; }
    const data::LayoutItemConstraintsPtr& getConstraintsPtr() const { return myConstraints; }
    const std::vector<float>& getPossibleAspectRatios() const { return myPossibleAspectRatios; }
    const AspectRatioRange& getAspectRatioRange() const { return myAspectRatioRange; }
    float getAspectRatio() const { return myAspectRatio; }
    bool isPortrait() const { return myIsPortrait; }
    float getImageAspectRatio() const { return myImageAspectRatio; }
    // The wrapped photo, or nothing for other kinds; looked up once, the evaluators ask for it per tree.
    const item::ImageItem* getImageItem() const { return myImageItem; }
    bool acceptsAspectRatio(float value) const { return myAspectRatioRange.contains(value); }
    bool hasPositionConstraint() const;
    // The key the search sorts equal aspect ratios by: the media id of a photo, else the item id.
    const std::string& sortKey() const;

    const data::LayoutItemId& getId() const override { return myItem->getId(); }
    // Over the wrapped item and uniqueId only.
    bool equals(const data::LayoutItem& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

    // A new leaf showing this item.
    std::shared_ptr<BricNode> toLeafNode(float targetAspectRatio) const;
    // Whether the item may take the first (left or top) block of the node cut by split.
    bool fitsFirstChild(const BricNode& node, BricSplit split) const;
    // Whether it may take the second (right or bottom) block.
    bool fitsSecondChild(const BricNode& node, BricSplit split) const;

private:
    int32_t myUniqueId;
    data::LayoutItemPtr myItem;
    data::LayoutItemConstraintsPtr myConstraints;
    std::vector<float> myPossibleAspectRatios;
    AspectRatioRange myAspectRatioRange;
    float myAspectRatio;
    bool myIsPortrait;
    float myImageAspectRatio;
    const item::ImageItem* myImageItem;
};

using BricItemPtr = std::shared_ptr<const BricItem>;

} // namespace tessel::layout::composition::bric
