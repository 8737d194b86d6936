#include "layout/composition/bric/generator/ElegantTreeGenerator.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"
#include "layout/composition/bric/generator/SalonTreeGenerator.h"

namespace tessel::layout::composition::bric::generator {

using data::LayoutPosition;

namespace {

bool lossBefore(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    if (a == b)
        return std::signbit(a) && !std::signbit(b);
    return a < b;
}

bool spansWidth(const BricNode& n)
{
    return n.location && n.location->isLeftMost() && n.location->isRightMost();
}

bool spansHeight(const BricNode& n)
{
    return n.location && n.location->isTopMost() && n.location->isBottomMost();
}

bool near(float a, float b)
{
    return b - 1.0f <= a && a <= b + 1.0f;
}

// Fits the descendants of a block, laid out for its former size, into its present one.
void fitDescendants(BricNode& block, float fx, float fy)
{
    for (const auto& child : block.children) {
        forEachPreOrder(*child, [&](BricNode& d) {
            d.x = block.x + (d.x - block.x) * fx;
            d.y = block.y + (d.y - block.y) * fy;
            d.width *= fx;
            d.height *= fy;
            d.aspectRatio = d.width / d.height;
            d.targetAspectRatio = d.aspectRatio;
        });
    }
}

} // namespace

BricSplit ElegantTreeGenerator::cornerSplit(const data::Padding& p, LayoutPosition corner)
{
    float h, v;
    switch (corner) {
    case LayoutPosition::TOP_LEFT: h = p.getLeft(); v = p.getTop(); break;
    case LayoutPosition::TOP_RIGHT: h = p.getRight(); v = p.getTop(); break;
    case LayoutPosition::BOTTOM_LEFT: h = p.getLeft(); v = p.getBottom(); break;
    case LayoutPosition::BOTTOM_RIGHT: h = p.getRight(); v = p.getBottom(); break;
    default: return BricSplit::V;
    }
    if (h != 0.0f && v != 0.0f)
        return randomSplit(myRandom);
    if (h != 0.0f)
        return BricSplit::V;
    if (v != 0.0f)
        return BricSplit::H;
    return BricSplit::V;
}

BricNode* ElegantTreeGenerator::insetBlock(BricNode& node, const data::Padding& p, BricSplit s, bool stripFirst)
{
    if (!myTransformation)
        throw tessel::internal::InvalidState(std::string("Property transformation has not been initialized."));
    const float d = s == BricSplit::H ? (stripFirst ? p.getTop() : p.getBottom()) / myTransformation->getScaleY()
                                      : (stripFirst ? p.getLeft() : p.getRight()) / myTransformation->getScaleX();
    if (-1.0f <= d && d <= 1.0f)
        return nullptr;
    BricNodePtr copy = node.copy();
    for (const auto& c : node.children)
        c->parent = nullptr;
    node.children.clear();
    node.split = s;
    node.value.reset();
    auto placeholder = std::make_shared<BricNode>();
    placeholder->containsPosition = true;
    placeholder->width = node.width;
    placeholder->height = node.height;
    placeholder->x = node.x;
    placeholder->y = node.y;
    const LocationPtr location = node.location ? node.location : std::make_shared<Location>();
    if (stripFirst) {
        insert(node, placeholder);
        insert(node, copy);
        placeholder->location = location->firstChildLocation(s);
        copy->location = location->secondChildLocation(s);
    } else {
        insert(node, copy);
        insert(node, placeholder);
        copy->location = location->firstChildLocation(s);
        placeholder->location = location->secondChildLocation(s);
    }
    const float oldWidth = copy->width, oldHeight = copy->height;
    if (s == BricSplit::V) {
        placeholder->width = d;
        if (d != 0.0f) {
            copy->width -= d;
            if (stripFirst)
                copy->translate(d, 0.0f);
        }
    } else {
        placeholder->height = d;
        if (d != 0.0f) {
            copy->height -= d;
            if (stripFirst)
                copy->translate(0.0f, d);
        }
    }
    placeholder->aspectRatio = placeholder->targetAspectRatio = placeholder->width / placeholder->height;
    copy->aspectRatio = copy->targetAspectRatio = copy->width / copy->height;
    if (copy->hasChildren())
        fitDescendants(*copy, copy->width / oldWidth, copy->height / oldHeight);
    return copy.get();
}

bool ElegantTreeGenerator::areAdjacent(const BricNode* a, const BricNode* b) const
{
    if (!a || !b)
        return false;
    const float ra = a->x + a->width, rb = b->x + b->width, ta = a->y + a->height, tb = b->y + b->height;
    const float vs = myConfiguration.getVerticalSpacing(), hs = myConfiguration.getHorizontalSpacing();
    const bool sideBySide = near(std::fabs(ra - b->x), vs) || near(std::fabs(a->x - rb), vs);
    const bool stacked = near(std::fabs(ta - b->y), hs) || near(std::fabs(a->y - tb), hs);
    const bool rows = near(a->y, b->y) || near(ta, tb);
    const bool columns = near(a->x, b->x) || near(ra, rb);
    return (sideBySide && rows) || (stacked && columns);
}

std::vector<BricNodePtr> ElegantTreeGenerator::insetCorners(const BricNode& root, const data::Padding& p,
                                                            LayoutPosition cornerA, LayoutPosition cornerB)
{
    BricNodePtr c = root.copy();
    BricNode* s = nullptr;
    BricNode* e = nullptr;
    for (BricNode* leaf : flatten(*c)) {
        if (!s && leaf->location && leaf->location->isAt(cornerA))
            s = leaf;
        if (!e && leaf->location && leaf->location->isAt(cornerB))
            e = leaf;
    }
    if (!s || !e)
        return {};
    const BricSplit sA = cornerSplit(p, cornerA);
    const BricSplit sB = cornerSplit(p, cornerB);
    if ((spansWidth(*s) && sA == BricSplit::H) || (spansWidth(*e) && sB == BricSplit::H) ||
        (spansHeight(*s) && sA == BricSplit::V) || (spansHeight(*e) && sB == BricSplit::V))
        return {};
    const bool f = SalonTreeGenerator::endAllowed(*s->location, sA) && SalonTreeGenerator::startAllowed(*e->location, sB);
    const bool g = SalonTreeGenerator::startAllowed(*s->location, sA) && SalonTreeGenerator::endAllowed(*e->location, sB);
    if (!f && !g)
        return {};
    bool sFirst;
    if (f && g)
        sFirst = myRandom.nextBoolean();
    else
        sFirst = g;
    BricNode* m = insetBlock(*s, p, sA, sFirst);
    BricNode* n = insetBlock(*e, p, sB, !sFirst);
    if (m && n && !areAdjacent(m, n))
        return {c};
    return {};
}

std::vector<BricResult> ElegantTreeGenerator::resultVariants(const BricResult& result)
{
    if (!myEvaluator || !myElegantType)
        throw tessel::internal::InvalidState(std::string("Property evaluator has not been initialized."));
    myEvaluator->initialize(*result.getRoot());
    myEvaluator->update();
    std::vector<BricResult> out;
    const auto& paddings = myElegantType->getPaddings();
    for (size_t k = 0; k < paddings.size(); ++k) {
        const data::Padding& p = paddings[k];
        std::vector<BricNodePtr> candidates = insetCorners(*result.getRoot(), p, LayoutPosition::TOP_LEFT,
                                                           LayoutPosition::BOTTOM_RIGHT);
        for (auto& t : insetCorners(*result.getRoot(), p, LayoutPosition::TOP_RIGHT, LayoutPosition::BOTTOM_LEFT))
            candidates.push_back(std::move(t));
        BricNodePtr c = result.getRoot()->copy();
        if (c->children.size() >= 2) {
            if (!c->split)
                throw tessel::internal::InvalidArgument(std::string("Required value was null."));
            const BricSplit s = opposite(*c->split);
            const bool b = myRandom.nextBoolean();
            BricNodePtr first = c->children[0], second = c->children[1];
            BricNode* m = insetBlock(*first, p, s, b);
            BricNode* n = insetBlock(*second, p, s, !b);
            if (m && n && !areAdjacent(m, n))
                candidates.push_back(c);
        }
        std::optional<BricResult> best;
        for (const auto& tree : candidates) {
            myEvaluator->initialize(*tree);
            myEvaluator->update();
            BricResult r(myEvaluator->loss(), tree, myEvaluator->compliesHardConstraints(), static_cast<int32_t>(k));
            if (!best || lossBefore(r.getLoss(), best->getLoss()))
                best = r;
        }
        if (best)
            out.push_back(*best);
    }
    if (out.empty())
        return {result};
    return out;
}

} // namespace tessel::layout::composition::bric::generator
