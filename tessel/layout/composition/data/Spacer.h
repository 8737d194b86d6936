#pragma once

#include <map>

#include "layout/composition/data/LayoutArea.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::data {

// A draggable gap between areas, as the spacer controller hands it out.
// Equality over the frame, stacking order, axis and border flag; the hash
// covers exactly those (-0 as +0), so equal spacers hash alike.
class TESSEL_EXPORT Spacer : public LayoutArea
{
public:
    // Connection key to the identifier of the area connected on that side.
    using Connections = std::map<std::string, std::string>;

    Spacer(std::string id, Axis axis, Connections connections, float x, float y, float width, float height,
           float rotation, int32_t zIndex, bool isSurrounding, bool constraintsComplied, bool isTranslated);

    bool constraintsComplied() const override { return myConstraintsComplied; }
    float height() const override { return myHeight; }
    float width() const override { return myWidth; }
    const std::string& id() const override { return myId; }
    float rotation() const override { return myRotation; }
    float x() const override { return myX; }
    float y() const override { return myY; }
    int32_t zIndex() const override { return myZIndex; }
    Axis getAxis() const { return myAxis; }
    bool isSurrounding() const { return myIsSurrounding; }
    bool isTranslated() const { return myIsTranslated; }
    const Connections& getConnections() const { return myConnections; }
    // The element connected under the key, or nothing.
    const std::string* connection(const std::string& key) const;

    bool operator==(const Spacer& other) const;
    bool equals(const LayoutArea& other) const override
    {
        auto* o = dynamic_cast<const Spacer*>(&other);
        return o && *this == *o;
    }
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::string myId;
    Axis myAxis;
    Connections myConnections;
    float myX, myY, myWidth, myHeight, myRotation;
    int32_t myZIndex;
    bool myIsSurrounding;
    bool myConstraintsComplied;
    bool myIsTranslated;
};

} // namespace tessel::layout::composition::data
