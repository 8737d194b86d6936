#pragma once

#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition::data {

// An area reserved for content the host fills itself. Identifier and rotation
// take no part in equality; equal placeholders hash alike (-0 as +0).
class TESSEL_EXPORT Placeholder : public LayoutArea
{
public:
    Placeholder(std::string id, float x, float y, float width, float height, float rotation, int32_t zIndex,
                bool constraintsComplied);

    bool constraintsComplied() const override { return myConstraintsComplied; }
    float height() const override { return myHeight; }
    float width() const override { return myWidth; }
    const std::string& id() const override { return myId; }
    float rotation() const override { return myRotation; }
    float x() const override { return myX; }
    float y() const override { return myY; }
    int32_t zIndex() const override { return myZIndex; }

    bool operator==(const Placeholder& other) const;
    bool equals(const LayoutArea& other) const override
    {
        auto* o = dynamic_cast<const Placeholder*>(&other);
        return o && *this == *o;
    }
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::string myId;
    float myX, myY, myWidth, myHeight, myRotation;
    int32_t myZIndex;
    bool myConstraintsComplied;
};

} // namespace tessel::layout::composition::data
