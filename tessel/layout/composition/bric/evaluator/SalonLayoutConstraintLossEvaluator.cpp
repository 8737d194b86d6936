#include "layout/composition/bric/evaluator/SalonLayoutConstraintLossEvaluator.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "base/NullReference.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"

namespace tessel::layout::composition::bric::evaluator {

namespace {
bool within(float value, float low, float high)
{
    return low <= value && value <= high;
}
} // namespace

const BricNode& SalonLayoutConstraintLossEvaluator::root() const
{
    if (!myRoot)
        throw tessel::internal::InvalidState(std::string("Property root has not been initialized."));
    return *myRoot;
}

void SalonLayoutConstraintLossEvaluator::initialize(BricNode& root, const std::vector<BricNode*>&)
{
    myRoot = &root;
    myPairs.emplace();
    myLeafsWithValues.emplace();
    for (BricNode* n : preOrderSequence(root)) {
        if (!n->isLeaf())
            continue;
        if (n->value)
            myLeafsWithValues->push_back(n);
        else
            myPairs->emplace_back(n, &requireSibling(*n));
    }
}

void SalonLayoutConstraintLossEvaluator::update()
{
    const BricNode& r = root();
    mySizeTolerance = (std::isnan(r.width) || std::isnan(r.height) ? NAN : std::fmin(r.width, r.height)) * 0.02f;
}

bool SalonLayoutConstraintLossEvaluator::touchesAnyEdge(const BricNode& n) const
{
    const BricNode& r = root();
    return within(n.x, -1.0f, 1.0f) || within(n.y, -1.0f, 1.0f) || within(n.x + n.width, r.width - 1.0f, r.width + 1.0f) ||
           within(n.y + n.height, r.height - 1.0f, r.height + 1.0f);
}

float SalonLayoutConstraintLossEvaluator::loss()
{
    const auto& pairs = requireInitialized(myPairs, "pairs");
    const auto& photos = requireInitialized(myLeafsWithValues, "leafsWithValues");
    float sum = 0.0f;
    for (const auto& [e, f] : pairs) {
        float penalty = touchesAnyEdge(*e) ? 0.8f : 1.0f;
        const BricNode& parent = requireParent(*e);
        if (!parent.split)
            throw tessel::internal::InvalidArgument(std::string("Required value was null."));
        const BricSplit s = *parent.split;
        if (!e->location)
            throw tessel::internal::NullReference(std::string("The gap has no location."));
        const Location& l = *e->location;
        if (s == BricSplit::V && l.isTopMost() && l.isBottomMost() && !l.isLeftMost() && !l.isRightMost())
            penalty += 1.0f;
        if (s == BricSplit::H && l.isLeftMost() && l.isRightMost() && !(l.isTopMost() && l.isBottomMost()))
            penalty += 1.0f;
        if ((l.isTopMost() && l.isBottomMost()) || (l.isLeftMost() && l.isRightMost()))
            penalty += 1.0f;
        if ((s == BricSplit::V && double(e->width) > 0.2 * double(f->width)) ||
            (s == BricSplit::H && double(e->height) > 0.2 * double(f->height)))
            penalty += 0.5f;
        sum += penalty;
    }
    bool top = false, right = false, bottom = false, left = false;
    for (BricNode* p : photos)
        if (p->location) {
            top = top || p->location->isTopMost();
            right = right || p->location->isRightMost();
            bottom = bottom || p->location->isBottomMost();
            left = left || p->location->isLeftMost();
        }
    const float enclosed = top && right && bottom && left ? 1.0f : 0.0f;
    return sum / static_cast<float>(pairs.size()) + enclosed;
}

bool SalonLayoutConstraintLossEvaluator::complies()
{
    const auto& pairs = requireInitialized(myPairs, "pairs");
    if (pairs.empty())
        return false;
    const float tol = mySizeTolerance;
    for (const auto& [e, f] : pairs) {
        const BricNode& parent = requireParent(*e);
        if (!parent.split || !e->location)
            throw tessel::internal::NullReference(std::string("The gap has no cut or location."));
        const BricSplit s = *parent.split;
        if (!e->location->touchesOuterEdge(s, true))
            return false;
        if (s == BricSplit::V && e->width > f->width)
            return false;
        if (s == BricSplit::H && e->height > f->height)
            return false;
        if (!touchesAnyEdge(*e))
            return false;
        const float er = e->x + e->width, eb = e->y + e->height;
        for (const auto& pair : pairs) {
            const BricNode* g = pair.first;
            const float gr = g->x + g->width, gb = g->y + g->height;
            const bool horizontalNeighbour = (within(er, g->x - 1.0f, g->x + 1.0f) || within(gr, e->x - 1.0f, e->x + 1.0f)) &&
                                             g->y <= eb && e->y <= gb &&
                                             within(e->height, g->height - tol, g->height + tol);
            const bool verticalNeighbour = (within(eb, g->y - 1.0f, g->y + 1.0f) || within(gb, e->y - 1.0f, e->y + 1.0f)) &&
                                           g->x <= er && e->x <= gr && within(e->width, g->width - tol, g->width + tol);
            if (horizontalNeighbour || verticalNeighbour)
                return false;
        }
    }
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
