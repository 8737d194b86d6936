#pragma once

#include <string>
#include <vector>

#include "layout/composition/data/LayoutItems.h"
#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::modifier {

// Lines up the gaps between areas: edges that lie close together along an
// axis move onto one common gap as wide as the configured spacing.
class TESSEL_EXPORT NearbyBarSnapModifier : public Modifier
{
public:
    enum class Axis { X, Y };
    enum class Position { LEFT, TOP, RIGHT, BOTTOM };

    // One edge of one node along an axis.
    struct PositionOnAxis
    {
        float value;
        Position position;
        node::LayoutNode* reference;
        std::string toString() const;
    };

    NearbyBarSnapModifier(float radiusX, float radiusY) : myRadiusX(radiusX), myRadiusY(radiusY) {}

    float getRadiusX() const { return myRadiusX; }
    float getRadiusY() const { return myRadiusY; }

    void modify(node::LayoutNode& root, const data::LayoutDescription& description) const override;
    // The work along one axis; a spacing of 0 or less does nothing.
    static void snapAxis(const std::vector<node::LayoutNode*>& nodes, Axis axis,
                         const data::LayoutItems::ConstraintMap& constraints, float radius, float spacing);
    // The start edges of all nodes, then their end edges, sorted by value (end before start when equal).
    static std::vector<PositionOnAxis> getPositionOnAxes(const std::vector<node::LayoutNode*>& nodes, Axis axis);
    static float positionOnAxis(const node::LayoutNode& node, Position position);

    bool isNearbySnapping() const override { return true; }
    bool equals(const Modifier& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    float myRadiusX;
    float myRadiusY;
};

TESSEL_EXPORT std::string toString(NearbyBarSnapModifier::Position position);

} // namespace tessel::layout::composition::modifier
