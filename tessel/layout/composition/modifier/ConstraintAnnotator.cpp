#include "layout/composition/modifier/ConstraintAnnotator.h"

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::modifier {

namespace {

bool allChildrenComplied(const node::LayoutNode& n)
{
    for (const auto& c : n.getChildren())
        if (!c->isConstraintsComplied())
            return false;
    return true;
}

// Absent limits pass; a comparison with NaN fails.
bool keepsLimits(const node::LayoutNode& leaf, const data::LayoutItemConstraints& c)
{
    const float w = leaf.getWidth();
    const float h = leaf.getHeight();
    return (!c.getMinimumWidth() || *c.getMinimumWidth() <= w) && (!c.getMinimumHeight() || *c.getMinimumHeight() <= h) &&
           (!c.getMaximumWidth() || w <= *c.getMaximumWidth()) && (!c.getMaximumHeight() || h <= *c.getMaximumHeight());
}

} // namespace

void ConstraintAnnotator::modify(node::LayoutNode& n, const data::LayoutDescription& description) const
{
    for (const auto& c : n.getChildren()) {
        if (!c->isConstraintsComplied())
            continue;
        if (!c->isLeaf()) {
            modify(*c, description);
            c->setConstraintsComplied(allChildrenComplied(*c));
        } else {
            auto constraints = description.getItems()->constraintsOf(data::LayoutItemId(c->getId()));
            c->setConstraintsComplied(!constraints || keepsLimits(*c, *constraints));
        }
    }
    if (n.isConstraintsComplied())
        n.setConstraintsComplied(allChildrenComplied(n));
}

bool ConstraintAnnotator::equals(const Modifier& other) const
{
    return dynamic_cast<const ConstraintAnnotator*>(&other) != nullptr;
}

int32_t ConstraintAnnotator::hashCode() const
{
    return util::internal::hashText("ConstraintAnnotator");
}

} // namespace tessel::layout::composition::modifier
