#include "layout/composition/modifier/NearbyBarSnapModifier.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::modifier {

using node::LayoutNode;
using util::internal::floatText;
using P = NearbyBarSnapModifier::Position;

ModifierPtr Modifier::nearbySnapping(float radiusX, float radiusY)
{
    return std::make_shared<NearbyBarSnapModifier>(radiusX, radiusY);
}

std::string toString(P position)
{
    switch (position) {
    case P::LEFT: return "LEFT";
    case P::TOP: return "TOP";
    case P::RIGHT: return "RIGHT";
    case P::BOTTOM: return "BOTTOM";
    }
    return "UNKNOWN";
}

std::string NearbyBarSnapModifier::PositionOnAxis::toString() const
{
    return "PositionOnAxis(value=" + floatText(value) + ",position=" + modifier::toString(position) +
           ",reference=" + (reference ? reference->toString() : std::string("null")) + ")";
}

float NearbyBarSnapModifier::positionOnAxis(const LayoutNode& n, Position position)
{
    switch (position) {
    case P::LEFT: return n.getX();
    case P::TOP: return n.getY();
    case P::RIGHT: return n.getX() + n.getWidth();
    case P::BOTTOM: return n.getY() + n.getHeight();
    }
    return n.getX();
}

namespace {
bool isEnd(P p)
{
    return p == P::RIGHT || p == P::BOTTOM;
}
} // namespace

std::vector<NearbyBarSnapModifier::PositionOnAxis>
NearbyBarSnapModifier::getPositionOnAxes(const std::vector<LayoutNode*>& nodes, Axis axis)
{
    const P start = axis == Axis::X ? P::LEFT : P::TOP;
    const P end = axis == Axis::X ? P::RIGHT : P::BOTTOM;
    std::vector<PositionOnAxis> out;
    out.reserve(nodes.size() * 2);
    for (LayoutNode* n : nodes)
        out.push_back({positionOnAxis(*n, start), start, n});
    for (LayoutNode* n : nodes)
        out.push_back({positionOnAxis(*n, end), end, n});
    std::stable_sort(out.begin(), out.end(), [](const PositionOnAxis& a, const PositionOnAxis& b) {
        if (a.value != b.value)
            return a.value < b.value;
        return isEnd(a.position) && !isEnd(b.position);
    });
    return out;
}

void NearbyBarSnapModifier::snapAxis(const std::vector<LayoutNode*>& nodes, Axis axis,
                                     const data::LayoutItems::ConstraintMap& constraints, float radius, float spacing)
{
    if (!(spacing > 0.0f) || nodes.empty())
        return;
    const auto positions = getPositionOnAxes(nodes, axis);
    float min = positions.front().value;
    float max = positions.front().value;
    for (const auto& p : positions) {
        min = std::min(min, p.value);
        max = std::max(max, p.value);
    }

    std::vector<std::vector<PositionOnAxis>> groups;
    std::vector<PositionOnAxis> current;
    std::set<const LayoutNode*> members;
    auto close = [&] {
        if (current.size() >= 2)
            groups.push_back(current);
        current.clear();
        members.clear();
    };
    for (const auto& p : positions) {
        if (!(min + 1.0f < p.value && p.value < max - 1.0f))
            continue;
        if (current.empty() || members.count(p.reference) > 0 ||
            std::fabs(p.value - current.back().value) > radius + spacing)
            close();
        current.push_back(p);
        members.insert(p.reference);
    }
    close();

    auto fixedRatio = [&](const LayoutNode* n) {
        for (const auto& [id, c] : constraints)
            if (id.getValue() == n->getId())
                return c && c->isFixedAspectRatio();
        return false;
    };
    const float half = spacing * 0.5f;
    for (const auto& group : groups) {
        if (std::any_of(group.begin(), group.end(), [&](const PositionOnAxis& p) { return fixedRatio(p.reference); }))
            continue;
        double sum = 0.0;
        for (const auto& p : group)
            sum += p.value;
        const float avg = static_cast<float>(sum / static_cast<double>(group.size()));
        // A block thinner than the gap it would move into would come out with
        // no or a negative size: such a group stays as it is.
        const bool roomForAll = std::all_of(group.begin(), group.end(), [&](const PositionOnAxis& p) {
            const LayoutNode& n = *p.reference;
            switch (p.position) {
            case P::LEFT: return n.getWidth() + n.getX() - avg - half > 0.0f;
            case P::TOP: return n.getHeight() + n.getY() - avg - half > 0.0f;
            case P::RIGHT: return avg - n.getX() - half > 0.0f;
            case P::BOTTOM: return avg - n.getY() - half > 0.0f;
            }
            return false;
        });
        if (!roomForAll)
            continue;
        for (const auto& p : group) {
            LayoutNode& n = *p.reference;
            switch (p.position) {
            case P::LEFT:
                n.setWidth(n.getWidth() + n.getX() - avg - half);
                n.setX(avg + half);
                break;
            case P::TOP:
                n.setHeight(n.getHeight() + n.getY() - avg - half);
                n.setY(avg + half);
                break;
            case P::RIGHT: n.setWidth(avg - n.getX() - half); break;
            case P::BOTTOM: n.setHeight(avg - n.getY() - half); break;
            }
        }
    }
}

void NearbyBarSnapModifier::modify(LayoutNode& root, const data::LayoutDescription& description) const
{
    const auto nodes = root.collect(false, true);
    const auto& constraints = description.getItems()->getConstraints();
    const auto& configuration = description.getConfiguration();
    snapAxis(nodes, Axis::Y, constraints, myRadiusY, configuration.getVerticalSpacing());
    snapAxis(nodes, Axis::X, constraints, myRadiusX, configuration.getHorizontalSpacing());
}

bool NearbyBarSnapModifier::equals(const Modifier& other) const
{
    auto* o = dynamic_cast<const NearbyBarSnapModifier*>(&other);
    return o && o->myRadiusX == myRadiusX && o->myRadiusY == myRadiusY;
}

int32_t NearbyBarSnapModifier::hashCode() const
{
    return util::internal::combine(util::internal::hashFloatNumber(myRadiusX),
                                   util::internal::hashFloatNumber(myRadiusY));
}

std::string NearbyBarSnapModifier::toString() const
{
    return "NearBySnappingModifier(radiusX=" + floatText(myRadiusX) + ", radiusY=" + floatText(myRadiusY) + ")";
}

} // namespace tessel::layout::composition::modifier
