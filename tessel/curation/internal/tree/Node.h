#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"

namespace tessel::curation::internal::tree {

// A node of the selection tree. Its children are all nodes (root, day,
// daytime and moment nodes) or all photos (scene nodes); they are sorted once
// at construction. The node then hands out its photos one at a time, the pick
// rule choosing the child that gives the next one. Used for one walk only.
class TESSEL_EXPORT Node
{
public:
    using NodeComparator = std::function<int(const Node&, const Node&)>;
    using ItemComparator = std::function<int(const CuratedMediaItem&, const CuratedMediaItem&)>;
    // The position of the child that gives the next photo, or nothing.
    using PickRule = std::function<std::optional<size_t>(Node&)>;

    Node(std::vector<std::unique_ptr<Node>> children, const NodeComparator& comparator, PickRule pick,
         float targetShare);
    Node(CuratedMediaItemList children, const ItemComparator& comparator, PickRule pick, float targetShare);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    bool holdsItems() const { return myHoldsItems; }
    const std::vector<std::unique_ptr<Node>>& childNodes() const { return myChildNodes; }
    const CuratedMediaItemList& childItems() const { return myChildItems; }
    size_t childCount() const { return myHoldsItems ? myChildItems.size() : myChildNodes.size(); }
    const CuratedMediaItemList& mediaItems() const { return myMediaItems; }
    float targetShare() const { return myTargetShare; }
    int64_t pickCount() const { return myPickCount; }
    int64_t currentIndex() const { return myCurrentIndex; }
    void setCurrentIndex(int64_t index) { myCurrentIndex = index; }
    bool exhausted() const { return myPickCount >= static_cast<int64_t>(myMediaItems.size()); }

    // The position of the current child, or nothing once exhausted or without a child.
    std::optional<size_t> peek() const;
    // The photo the node would hand out next; the node is not changed.
    CuratedMediaItemPtr peekDeep() const;
    // The next photo, or nothing; advances this node and the nodes below it.
    CuratedMediaItemPtr next();

    // Keys of the node comparators, computed on first use (the children never change).
    int64_t nearDuplicateSeriesCount() const;
    int64_t interestingContentCount() const;
    std::optional<float> maxMediaScore() const;

private:
    bool myHoldsItems;
    std::vector<std::unique_ptr<Node>> myChildNodes;
    CuratedMediaItemList myChildItems;
    PickRule myPick;
    CuratedMediaItemList myMediaItems;
    float myTargetShare;
    int64_t myPickCount = 0;
    int64_t myCurrentIndex = 0;
    mutable std::optional<int64_t> myNearDuplicateSeriesCount;
    mutable std::optional<int64_t> myInterestingContentCount;
    mutable std::optional<std::optional<float>> myMaxMediaScore;
};

} // namespace tessel::curation::internal::tree
