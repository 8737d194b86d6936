#include "layout/editing/spacer/LayoutSnappingController.h"

#include <algorithm>

#include "layout/composition/node/AutoLayoutMapper.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using data::Axis;
using data::EdgePosition;

namespace {

struct Member
{
    const LayoutNode* node;
    EdgePosition side;
};

// Float keys with member sets, both in insertion order; a value joins the
// first key within 1 of it.
class LineMap
{
public:
    struct Entry
    {
        float key;
        std::vector<Member> members;
    };

    void add(float value, const Member& member)
    {
        Entry* entry = near(value);
        if (!entry) {
            myEntries.push_back({value, {}});
            entry = &myEntries.back();
        }
        addTo(*entry, member);
    }

    void addAll(float value, const std::vector<Member>& members)
    {
        Entry* entry = near(value);
        if (!entry) {
            myEntries.push_back({value, {}});
            entry = &myEntries.back();
        }
        for (const Member& m : members)
            addTo(*entry, m);
    }

    const std::vector<Entry>& entries() const { return myEntries; }

private:
    Entry* near(float value)
    {
        for (Entry& entry : myEntries)
            if (value - 1.0f <= entry.key && entry.key <= value + 1.0f)
                return &entry;
        return nullptr;
    }

    static void addTo(Entry& entry, const Member& member)
    {
        for (const Member& m : entry.members)
            if (m.side == member.side && m.node->getId() == member.node->getId())
                return;
        entry.members.push_back(member);
    }

    std::vector<Entry> myEntries;
};

EdgePosition opposite(EdgePosition side)
{
    switch (side) {
    case EdgePosition::TOP:
        return EdgePosition::BOTTOM;
    case EdgePosition::BOTTOM:
        return EdgePosition::TOP;
    case EdgePosition::LEFT:
        return EdgePosition::RIGHT;
    case EdgePosition::RIGHT:
        break;
    }
    return EdgePosition::LEFT;
}

} // namespace

LayoutSnappingController::LayoutSnappingController(const LayoutNodeController& nodeController)
    : myNodeController(nodeController), myBounds(nodeController.root().toRect())
{
}

std::vector<data::SnapLine> LayoutSnappingController::getSnapLines(Axis axis) const
{
    const auto edges =
        axis == Axis::HORIZONTAL ? myNodeController.horizontalEdges() : myNodeController.verticalEdges();
    LineMap sides;
    for (const auto& side : edges)
        sides.add(side.edge().coordinate(), {&side.node(), side.getPosition()});
    const auto& configuration = myNodeController.configuration();
    LineMap spacing;
    for (const auto& entry : sides.entries())
        for (const Member& member : entry.members) {
            const EdgePosition other = opposite(member.side);
            // A side faces its neighbour across the gap of areas side by side
            // (horizontal spacing) or above each other (vertical spacing).
            const bool otherVertical = other == EdgePosition::LEFT || other == EdgePosition::RIGHT;
            const float s = otherVertical ? configuration.getHorizontalSpacing() : configuration.getVerticalSpacing();
            const bool leading = other == EdgePosition::TOP || other == EdgePosition::LEFT;
            spacing.add(leading ? entry.key + s : entry.key - s, {member.node, other});
        }
    const float start = axis == Axis::VERTICAL ? myBounds.getLeft() : myBounds.getTop();
    const float end = axis == Axis::VERTICAL ? myBounds.getLeft() + myBounds.getWidth()
                                             : myBounds.getTop() + myBounds.getHeight();
    for (const auto& entry : spacing.entries())
        if (entry.key >= start && entry.key <= end)
            sides.addAll(entry.key, entry.members);
    std::vector<data::SnapLine> lines;
    for (const auto& entry : sides.entries()) {
        std::vector<EdgePosition> positions;
        std::vector<data::LayoutAreaPtr> areas;
        for (const Member& m : entry.members) {
            positions.push_back(m.side);
            areas.push_back(composition::AutoLayoutMapper::toLayoutArea(*m.node));
        }
        lines.emplace_back(axis, std::move(positions), std::move(areas), entry.key);
    }
    return lines;
}

} // namespace tessel::layout::composition::internal
