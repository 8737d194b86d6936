#pragma once

#include "layout/composition/data/BasicArea.h"

namespace tessel::layout::composition::data {

// A plain placed rectangle (groups and unknown kinds). Identifier and rotation
// take no part in equality.
class TESSEL_EXPORT LayoutAreaImpl : public BasicArea
{
public:
    LayoutAreaImpl(std::string id, float x, float y, float width, float height, int32_t zIndex, float rotation,
                   bool constraintsComplied)
        : BasicArea(std::move(id), x, y, width, height, zIndex, rotation, constraintsComplied)
    {
    }

    bool equals(const LayoutArea& other) const override;
    int32_t hashCode() const override { return hashGeometry(); }
    std::string toString() const override;
};

} // namespace tessel::layout::composition::data
