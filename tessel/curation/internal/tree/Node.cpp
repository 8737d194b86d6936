#include "curation/internal/tree/Node.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/FloatOrder.h"
#include "curation/internal/tree/SelectionTreeFunctions.h"

namespace tessel::curation::internal::tree {

Node::Node(std::vector<std::unique_ptr<Node>> children, const NodeComparator& comparator, PickRule pick,
           float targetShare)
    : myHoldsItems(false), myChildNodes(std::move(children)), myPick(std::move(pick)), myTargetShare(targetShare)
{
    std::stable_sort(myChildNodes.begin(), myChildNodes.end(),
                     [&](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) { return comparator(*a, *b) < 0; });
    size_t total = 0;
    for (const auto& child : myChildNodes)
        total += child->mediaItems().size();
    myMediaItems.reserve(total);
    for (const auto& child : myChildNodes)
        myMediaItems.insert(myMediaItems.end(), child->mediaItems().begin(), child->mediaItems().end());
}

Node::Node(CuratedMediaItemList children, const ItemComparator& comparator, PickRule pick, float targetShare)
    : myHoldsItems(true), myChildItems(std::move(children)), myPick(std::move(pick)), myTargetShare(targetShare)
{
    std::stable_sort(myChildItems.begin(), myChildItems.end(),
                     [&](const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) { return comparator(*a, *b) < 0; });
    myMediaItems = myChildItems;
}

std::optional<size_t> Node::peek() const
{
    if (myPickCount < static_cast<int64_t>(myMediaItems.size()) && myCurrentIndex >= 0
        && myCurrentIndex < static_cast<int64_t>(childCount()))
        return static_cast<size_t>(myCurrentIndex);
    return std::nullopt;
}

CuratedMediaItemPtr Node::peekDeep() const
{
    const auto position = peek();
    if (!position)
        return nullptr;
    if (myHoldsItems)
        return myChildItems[*position];
    return myChildNodes[*position]->peekDeep();
}

CuratedMediaItemPtr Node::next()
{
    const auto position = peek();
    if (!position)
        return nullptr;
    CuratedMediaItemPtr result = myHoldsItems ? myChildItems[*position] : myChildNodes[*position]->next();
    ++myPickCount;
    if (myPickCount < static_cast<int64_t>(myMediaItems.size())) {
        const auto picked = myPick(*this);
        myCurrentIndex = picked ? static_cast<int64_t>(*picked) : -1;
    }
    return result;
}

int64_t Node::nearDuplicateSeriesCount() const
{
    if (!myNearDuplicateSeriesCount) {
        std::vector<CuratedMediaItemList> groups;
        std::unordered_map<std::string, size_t> groupOf;
        for (const auto& item : myMediaItems) {
            if (!item->seriesId())
                continue;
            auto [it, added] = groupOf.emplace(item->seriesId()->value(), groups.size());
            if (added)
                groups.emplace_back();
            groups[it->second].push_back(item);
        }
        int64_t count = 0;
        for (const auto& group : groups)
            if (timePeriod(group) > 200)
                ++count;
        myNearDuplicateSeriesCount = count;
    }
    return *myNearDuplicateSeriesCount;
}

int64_t Node::interestingContentCount() const
{
    if (!myInterestingContentCount) {
        int64_t count = 0;
        for (const auto& item : myMediaItems) {
            const auto& attributes = item->aestheticsAttributes();
            const auto score = item->aestheticsScore();
            if (attributes && static_cast<double>(attributes->interestingContent()) > 0.7 && score
                && static_cast<double>(*score) > 0.7)
                ++count;
        }
        myInterestingContentCount = count;
    }
    return *myInterestingContentCount;
}

std::optional<float> Node::maxMediaScore() const
{
    if (!myMaxMediaScore) {
        std::optional<float> best;
        for (const auto& item : myMediaItems) {
            const float score = mediaScore(*item);
            best = best ? maxFloat(*best, score) : score;
        }
        myMaxMediaScore = best;
    }
    return *myMaxMediaScore;
}

} // namespace tessel::curation::internal::tree
