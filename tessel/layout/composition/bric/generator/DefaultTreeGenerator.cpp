#include "layout/composition/bric/generator/DefaultTreeGenerator.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "base/NoSuchElement.h"
#include "layout/composition/bric/generator/TreeGeneratorUtil.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::bric::generator {

using tessel::internal::InvalidArgument;

DefaultTreeGenerator::DefaultTreeGenerator(const BricConfiguration& configuration)
    : myConfiguration(configuration), myRandom(configuration.random()),
      myUsingSaliency(configuration.isUsingSaliency()),
      myTracksLocationsByType(configuration.getLayoutType().isSalonOrElegant()),
      myTracksLocations(myTracksLocationsByType)
{
}

namespace {
bool hasFixedAspect(const BricNode& node)
{
    return node.value && node.value->getConstraints().isFixedAspectRatio();
}

bool contains(const std::vector<BricItemPtr>& list, const BricItemPtr& item)
{
    return std::any_of(list.begin(), list.end(), [&](const BricItemPtr& i) { return i->equals(*item); });
}
} // namespace

void DefaultTreeGenerator::adjustChildTargets(BricNode& node, BricNode& first, BricNode& second)
{
    if (!node.split)
        throw InvalidArgument(std::string("Required value was null."));
    const BricSplit s = *node.split;
    const float t = node.targetAspectRatio;
    float d = childTarget(s, t), e = d;
    if (hasFixedAspect(first)) {
        d = first.aspectRatio;
        e = complement(s, d, t);
    } else if (hasFixedAspect(second)) {
        e = second.aspectRatio;
        d = complement(s, e, t);
    }
    first.targetAspectRatio = d;
    second.targetAspectRatio = e;
}

bool DefaultTreeGenerator::adjustTree(BricNode& root)
{
    bool changed = false;
    forEachPreOrder(root, [&](BricNode& node) {
        if (node.isLeaf())
            return;
        const BricSplit preferred = node.saliencyAspectRatio > 1.0f ? BricSplit::H : BricSplit::V;
        const bool keepRule = !myUsingSaliency || node.split == preferred || myRandom.nextBoolean();
        if (keepRule) {
            if (node.targetAspectRatio < node.aspectRatio) {
                node.split = BricSplit::H;
                changed = true;
            } else if (node.targetAspectRatio > node.aspectRatio) {
                node.split = BricSplit::V;
                changed = true;
            }
        } else {
            node.split = preferred;
            changed = true;
        }
        adjustChildTargets(node, requireLeftChild(node), requireRightChild(node));
    });
    if (changed && myTracksLocations)
        util::BricLayoutUtils::updateLocations(root);
    return changed;
}

BricNodePtr DefaultTreeGenerator::generateTree(const std::vector<BricItemPtr>& items, const geometry::Size& canvasSize,
                                               int32_t count, float aspectRatio)
{
    myTracksLocations = myTracksLocationsByType;
    for (const auto& item : items)
        if (item->hasPositionConstraint()) {
            myTracksLocations = true;
            break;
        }
    auto root = std::make_shared<BricNode>();
    root->width = canvasSize.getWidth();
    root->height = canvasSize.getHeight();
    root->targetAspectRatio = aspectRatio;
    root->aspectRatio = aspectRatio;

    std::vector<BricItemPtr> positioned;
    for (const auto& item : items)
        if (item->getConstraints().getPosition())
            positioned.push_back(item);
    std::stable_sort(positioned.begin(), positioned.end(), [](const BricItemPtr& a, const BricItemPtr& b) {
        const auto& fa = a->getConstraints().getFixedPosition();
        const auto& fb = b->getConstraints().getFixedPosition();
        if (!fb)
            return false;
        if (!fa)
            return true;
        return fa->getSize().getTotalSize() < fb->getSize().getTotalSize();
    });
    std::vector<BricItemPtr> free;
    for (const auto& item : items)
        if (!contains(positioned, item))
            free.push_back(item);
    root->location = std::make_shared<Location>();
    buildSubtree(free, positioned, count - static_cast<int32_t>(positioned.size()), *root, canvasSize, aspectRatio,
                 root->location);
    return root;
}

int32_t DefaultTreeGenerator::splitCount(int32_t n)
{
    float half = static_cast<float>(n) * 0.5f;
    return tessel::util::internal::truncateToInt32(myRandom.nextBoolean() ? std::floor(half) : std::ceil(half));
}

void DefaultTreeGenerator::buildSubtree(std::vector<BricItemPtr>& free, std::vector<BricItemPtr> positioned,
                                        int32_t n, BricNode& node, const geometry::Size& canvasSize, float t,
                                        const LocationPtr& location)
{
    if (n + static_cast<int32_t>(positioned.size()) < 1)
        throw tessel::internal::InvalidState("N should be 1 or higher, but was " + std::to_string(n));
    const float w = canvasSize.getWidth(), h = canvasSize.getHeight();
    BricSplit split = randomSplit(myRandom);

    auto firstFixed = std::find_if(positioned.begin(), positioned.end(), [](const BricItemPtr& i) {
        return i->getConstraints().getFixedPosition().has_value();
    });
    bool turned = false;
    if (firstFixed != positioned.end()) {
        const auto& f = *(*firstFixed)->getConstraints().getFixedPosition();
        if (split == BricSplit::V)
            turned = !(static_cast<double>(w) * 0.8 > static_cast<double>(f.getWidth()));
        else
            turned = !(static_cast<double>(h) * 0.8 > static_cast<double>(f.getHeight()));
        if (turned)
            split = opposite(split);
    }
    if (!turned) {
        bool misfit = std::any_of(positioned.begin(), positioned.end(), [&](const BricItemPtr& i) {
            return !i->fitsFirstChild(node, split) && !i->fitsSecondChild(node, split);
        });
        if (misfit)
            split = opposite(split);
    }
    const bool largeFixed = std::any_of(positioned.begin(), positioned.end(), [&](const BricItemPtr& i) {
        const auto& f = i->getConstraints().getFixedPosition();
        if (!f)
            return false;
        float insideW = std::min(f->getRight(), w) - std::max(f->getLeft(), 0.0f);
        float insideH = std::min(f->getBottom(), h) - std::max(f->getTop(), 0.0f);
        return static_cast<double>(insideW) > static_cast<double>(w) * 0.8 ||
               static_cast<double>(insideH) > static_cast<double>(h) * 0.8;
    });
    node.containsPosition = !positioned.empty();
    node.targetAspectRatio = t;

    std::vector<BricItemPtr> firstSide, secondSide, both;
    for (const auto& i : positioned) {
        bool f = i->fitsFirstChild(node, split), s = i->fitsSecondChild(node, split);
        if (f && !s)
            firstSide.push_back(i);
        else if (s && !f)
            secondSide.push_back(i);
        else if (f && s)
            both.push_back(i);
    }
    for (const auto& i : both)
        (myRandom.nextBoolean() ? firstSide : secondSide).push_back(i);

    const int32_t total = static_cast<int32_t>(positioned.size()) + n;
    const float c = childTarget(split, t);
    auto place = [&](const BricNodePtr& first, const BricNodePtr& second) {
        insert(node, first);
        insert(node, second);
        first->location = location->firstChildLocation(split);
        second->location = location->secondChildLocation(split);
        node.split = split;
    };

    if (total == 2) {
        if (positioned.empty()) {
            auto [itemA, itemB] = TreeGeneratorUtil::findImgPair(free, t, split);
            BricNodePtr a = itemA->toLeafNode(c), b = itemB->toLeafNode(c);
            if (myRandom.nextBoolean())
                place(a, b);
            else
                place(b, a);
            if (myUsingSaliency) {
                float k = complement(split, a->aspectRatio, t);
                if (itemB->acceptsAspectRatio(k)) {
                    b->aspectRatio = k;
                } else {
                    float k2 = complement(split, b->aspectRatio, t);
                    if (itemA->acceptsAspectRatio(k2))
                        a->aspectRatio = k2;
                }
            }
        } else if (positioned.size() == 1) {
            BricItemPtr p = positioned.front();
            positioned.erase(positioned.begin());
            if (free.empty())
                throw tessel::internal::NoSuchElement();
            size_t best = 0;
            float bestDistance = std::fabs(p->getAspectRatio() + free[0]->getAspectRatio() - t);
            for (size_t k = 1; k < free.size(); ++k) {
                float d = std::fabs(p->getAspectRatio() + free[k]->getAspectRatio() - t);
                if (TreeGeneratorUtil::compareTotal(d, bestDistance) < 0) {
                    best = k;
                    bestDistance = d;
                }
            }
            BricItemPtr f = free[best];
            TreeGeneratorUtil::removeUniqueId(free, f->getUniqueId());
            BricNodePtr leafP = p->toLeafNode(c), leafF = f->toLeafNode(c);
            if (contains(firstSide, p))
                place(leafP, leafF);
            else
                place(leafF, leafP);
        } else {
            BricItemPtr q = positioned.front(), r = positioned.back();
            positioned.erase(positioned.begin());
            positioned.pop_back();
            BricNodePtr leafQ = q->toLeafNode(c), leafR = r->toLeafNode(c);
            if (q->fitsFirstChild(node, split) && r->fitsSecondChild(node, split))
                place(leafQ, leafR);
            else
                place(leafR, leafQ);
        }
        return;
    }

    if (total == 1) {
        BricItemPtr item;
        const bool freeLeaf = positioned.empty();
        if (freeLeaf) {
            item = TreeGeneratorUtil::findImg(free, t);
        } else {
            item = positioned.front();
            positioned.erase(positioned.begin());
        }
        node.aspectRatio = item->getAspectRatio();
        node.targetAspectRatio = t;
        node.value = item;
        node.split.reset();
        if (freeLeaf && myUsingSaliency && item->acceptsAspectRatio(t))
            node.aspectRatio = t;
        return;
    }

    auto left = std::make_shared<BricNode>(), right = std::make_shared<BricNode>();
    insert(node, left);
    insert(node, right);
    left->location = location->firstChildLocation(split);
    right->location = location->secondChildLocation(split);
    node.split = split;

    int32_t m = n;
    if (n % 2 == 0) {
        if (myRandom.nextBoolean())
            m = n + 1;
        else
            m = myRandom.nextBoolean() ? n - 1 : n;
    }
    const int32_t v = largeFixed ? 0 : splitCount(m);
    const int32_t a0 = firstSide.empty() ? n - v : v;
    const int32_t e1 = static_cast<int32_t>(firstSide.size()) + a0 == 0 ? 1 : 0;
    const int32_t b0 = n - a0 - e1;
    const int32_t e2 = static_cast<int32_t>(secondSide.size()) + b0 == 0 ? 1 : 0;
    const int32_t a = a0 + e1 - e2, b = b0 + e2;
    if (myRandom.nextBoolean()) {
        buildSubtree(free, firstSide, a, *left, canvasSize, c, left->location);
        buildSubtree(free, secondSide, b, *right, canvasSize, c, right->location);
    } else {
        buildSubtree(free, secondSide, b, *right, canvasSize, c, right->location);
        buildSubtree(free, firstSide, a, *left, canvasSize, c, left->location);
    }
}

} // namespace tessel::layout::composition::bric::generator
