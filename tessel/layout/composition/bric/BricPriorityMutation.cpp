#include "layout/composition/bric/BricPriorityMutation.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <set>

#include "base/InvalidArgument.h"

namespace tessel::layout::composition::bric {

namespace {
// The process-wide generator of the one unseeded choice of the hanging mutation.
int32_t processWideDraw(int32_t bound)
{
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(generator);
}

std::vector<BricNode*> leavesByAreaDescending(BricNode& root)
{
    std::vector<BricNode*> leaves = filterValidLeafs(root);
    // Leaves whose area is not a number come first.
    std::stable_sort(leaves.begin(), leaves.end(), [](const BricNode* a, const BricNode* b) {
        float ka = a->width * a->height, kb = b->width * b->height;
        if (std::isnan(ka) || std::isnan(kb))
            return std::isnan(ka) && !std::isnan(kb);
        return ka > kb;
    });
    return leaves;
}
} // namespace

PriorityMap BricPriorityMutation::sortedDescending(const PriorityMap& priorities)
{
    PriorityMap sorted = priorities;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

int32_t BricPriorityMutation::distinctCount(const PriorityMap& priorities)
{
    std::set<int32_t> values;
    for (const auto& [id, p] : priorities)
        values.insert(p);
    return static_cast<int32_t>(values.size());
}

int32_t BricPriorityMutation::hangDepth(const BricNode& node, int32_t d)
{
    if (node.isLeaf() || node.children.size() < 2)
        return d;
    const BricNode& a = *node.children[0];
    const BricNode& b = *node.children[1];
    if (a.isLeaf() && b.isLeaf())
        return d;
    if (a.isLeaf())
        return hangDepth(b, d + 1);
    if (b.isLeaf())
        return hangDepth(a, d + 1);
    return d;
}

void BricPriorityMutation::updateTargetAspectRatios(BricNode& node)
{
    if (node.isLeaf())
        return;
    if (!node.split)
        throw tessel::internal::InvalidArgument(std::string("Required value was null."));
    const float factor = *node.split == BricSplit::V ? 0.5f : 2.0f;
    BricNode& a = requireLeftChild(node);
    BricNode& b = requireRightChild(node);
    a.targetAspectRatio = node.targetAspectRatio * factor;
    b.targetAspectRatio = node.targetAspectRatio * factor;
    updateTargetAspectRatios(a);
    updateTargetAspectRatios(b);
}

std::vector<BricNode*> BricPriorityMutation::nodesWithTwoLeaf(BricNode& root)
{
    std::vector<BricNode*> result;
    for (BricNode* n : preOrderSequence(root))
        if (n->parent && n->children.size() == 2 && n->children[0]->isLeaf() && n->children[1]->isLeaf())
            result.push_back(n);
    return result;
}

BricNodePtr BricPriorityMutation::mutateByExpandingRoot(BricNodePtr root, const PriorityMap& priorities,
                                                        XorWowRandom& random)
{
    const PriorityMap sorted = sortedDescending(priorities);
    const int32_t n = distinctCount(priorities);
    const int32_t limit = passLimit(flatten(*root).size());
    for (int32_t pass = 0; pass < limit && n >= hangDepth(*root, 0); ++pass) {
        std::vector<BricNode*> candidates = nodesWithTwoLeaf(*root);
        if (candidates.size() < 2)
            break;
        BricNode* p = candidates[static_cast<size_t>(random.nextInt(static_cast<int32_t>(candidates.size())))];
        const BricSplit s = randomSplit(random);
        auto r = std::make_shared<BricNode>();
        r->width = root->width;
        r->height = root->height;
        r->x = root->x;
        r->y = root->y;
        r->aspectRatio = root->aspectRatio;
        r->targetAspectRatio = root->targetAspectRatio;
        r->saliencyAspectRatio = root->saliencyAspectRatio;
        r->saliencyWeight = root->saliencyWeight;
        r->containsPosition = root->containsPosition;
        r->value = root->value;
        r->location = root->location;
        r->split = s;
        BricNodePtr a = p->children[0], b = p->children[1];
        BricNodePtr pOwned = sharedOf(*p, root);
        remove(*p, *a);
        remove(*p, *b);
        replaceChild(requireParent(*p), *p, b);
        insert(*r, a);
        insert(*r, root);
        root = r;
        updateTargetAspectRatios(*r);
    }
    return swapNodesByPriority(root, sorted);
}

BricNodePtr BricPriorityMutation::mutateByHangPriorityHigher(BricNodePtr root, const PriorityMap& priorities,
                                                             XorWowRandom& random)
{
    const PriorityMap sorted = sortedDescending(priorities);
    const int32_t n = distinctCount(priorities);
    std::vector<BricNode*> leaves = leavesByAreaDescending(*root);
    // Each pass need not add a level, so the loop is bounded.
    const int32_t limit = passLimit(leaves.size());
    for (int32_t pass = 0; pass < limit; ++pass) {
        std::set<int32_t> levels;
        for (BricNode* l : leaves)
            levels.insert(nodeLevel(*l, 1));
        const int32_t m = static_cast<int32_t>(levels.size());
        if (m >= n || m >= static_cast<int32_t>(leaves.size()) - 1)
            break;
        std::vector<BricNode*> branches = filterBranches(*root);
        if (branches.empty())
            break;
        BricNode* b = branches[static_cast<size_t>(random.nextInt(static_cast<int32_t>(branches.size())))];
        std::vector<BricNode*> candidates;
        for (BricNode* l : leaves)
            if (l->parent && l->parent->children.size() == 2 && l->parent != b && nodeLevel(*l, 1) >= 3)
                candidates.push_back(l);
        if (candidates.empty())
            break;
        BricNode* x = candidates[static_cast<size_t>(processWideDraw(static_cast<int32_t>(candidates.size())))];
        BricNode* q = x->parent;
        BricNodePtr qOwned = sharedOf(*q, root);
        BricNodePtr xOwned = sharedOf(*x, root);
        BricNodePtr yOwned = sharedOf(requireSibling(*x), root);
        replaceChild(requireParent(*q), *q, yOwned);
        x->parent = nullptr;
        auto newNode = std::make_shared<BricNode>();
        newNode->split = randomSplit(random);
        insert(*newNode, xOwned);
        const bool firstInstead = !b->children[0]->containsPosition && b->children[1]->containsPosition;
        BricNodePtr c = firstInstead ? b->children[0] : b->children[1];
        replaceChild(*b, *c, newNode);
        insert(*newNode, c);
        leaves = leavesByAreaDescending(*root);
    }
    return swapNodesByPriority(root, sorted);
}

BricNodePtr BricPriorityMutation::swapNodesByPriority(BricNodePtr root, const PriorityMap& e)
{
    std::vector<BricNode*> s = filterValidLeafs(*root);
    std::stable_sort(s.begin(), s.end(),
                     [](const BricNode* a, const BricNode* b) { return nodeLevel(*a, 1) < nodeLevel(*b, 1); });
    for (size_t i = 0; i < s.size() && i < e.size(); ++i) {
        BricNode* l = s[i];
        auto w = std::find_if(s.begin(), s.end(),
                              [&](const BricNode* node) { return node->value && node->value->getId() == e[i].first; });
        if (w == s.end())
            continue;
        std::swap((*w)->value, l->value);
        std::swap((*w)->aspectRatio, l->aspectRatio);
    }
    return root;
}

} // namespace tessel::layout::composition::bric
