#pragma once

#include <vector>

#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/data/XorWowRandom.h"

namespace tessel::layout::composition::bric {

// Reshapes a candidate tree so that items of higher priority get shallower,
// and so larger, blocks.
class TESSEL_EXPORT BricPriorityMutation
{
public:
    // Moves leaves from the bottom to a new root level until the tree has a level per priority.
    static BricNodePtr mutateByExpandingRoot(BricNodePtr root, const PriorityMap& priorities, XorWowRandom& random);
    // Lifts deep leaves and hangs them beside a randomly chosen branch.
    static BricNodePtr mutateByHangPriorityHigher(BricNodePtr root, const PriorityMap& priorities,
                                                  XorWowRandom& random);
    // The item of the i-th highest priority goes to the i-th shallowest leaf.
    static BricNodePtr swapNodesByPriority(BricNodePtr root, const PriorityMap& sortedPriorities);
    // In pre-order, the nodes with a parent and exactly two leaf children.
    static std::vector<BricNode*> nodesWithTwoLeaf(BricNode& root);
    static int32_t hangDepth(const BricNode& node, int32_t start);
    static void updateTargetAspectRatios(BricNode& node);
    // The priorities by descending priority, equal ones in item order.
    static PriorityMap sortedDescending(const PriorityMap& priorities);
    static int32_t distinctCount(const PriorityMap& priorities);
    // Neither reshaping loop runs more passes than this for a tree of that many leaves.
    static int32_t passLimit(size_t leafCount) { return 4 * static_cast<int32_t>(leafCount) + 16; }
};

} // namespace tessel::layout::composition::bric
