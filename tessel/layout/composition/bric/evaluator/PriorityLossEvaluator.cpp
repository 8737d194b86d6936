#include "layout/composition/bric/evaluator/PriorityLossEvaluator.h"

#include <algorithm>
#include <cmath>

#include "base/NoSuchElement.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"
#include "layout/composition/bric/evaluator/LossWeights.h"

namespace tessel::layout::composition::bric::evaluator {

PriorityLossEvaluator::PriorityLossEvaluator(std::map<data::LayoutItemId, int32_t> adjustedPriorities)
    : myAdjustedPriorities(std::move(adjustedPriorities))
{
}

void PriorityLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    std::vector<BricNode*> nodes;
    for (BricNode* leaf : leaves)
        if (leaf->value->getConstraints().getPriority())
            nodes.push_back(leaf);
    myNodesWithPriority = std::move(nodes);
}

float PriorityLossEvaluator::weight() const
{
    return LossWeights::PRIORITY;
}

float PriorityLossEvaluator::loss()
{
    const auto& nodes = requireInitialized(myNodesWithPriority, "nodesWithPriority");
    // Groups by the whole-number block area, in order of first appearance.
    std::vector<std::pair<float, std::vector<BricNode*>>> groups;
    for (BricNode* n : nodes) {
        float key = std::floor(n->height * n->width);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (it == groups.end())
            groups.push_back({key, {n}});
        else
            it->second.push_back(n);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<data::LayoutItemId, int32_t>> pairs;
    for (size_t i = 0; i < groups.size(); ++i)
        for (BricNode* n : groups[i].second)
            pairs.emplace_back(n->value->getId(), static_cast<int32_t>(i));
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (pairs.empty())
        throw tessel::internal::NoSuchElement(std::string("List is empty."));
    if (myAdjustedPriorities.empty())
        throw tessel::internal::NoSuchElement(std::string("Collection is empty."));
    const int32_t maxIndex = pairs.front().second;
    int32_t maxLevel = 0;
    for (const auto& [id, level] : myAdjustedPriorities)
        maxLevel = std::max(maxLevel, level);
    const float n = static_cast<float>(pairs.size());
    std::vector<float> values;
    for (const auto& [id, index] : pairs) {
        auto it = myAdjustedPriorities.find(id);
        if (it == myAdjustedPriorities.end())
            continue;
        int32_t d = std::abs(index + maxLevel - it->second - maxIndex);
        values.push_back(static_cast<float>(d) / n);
    }
    return meanOf(values);
}

} // namespace tessel::layout::composition::bric::evaluator
