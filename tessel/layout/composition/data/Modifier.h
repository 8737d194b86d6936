#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TesselExport.h"

namespace tessel::layout::composition::node {
class LayoutNode;
}
namespace tessel::layout::composition::data {
class LayoutDescription;
}

namespace tessel::layout::composition::modifier {

class Modifier;
using ModifierPtr = std::shared_ptr<const Modifier>;
using ModifierList = std::vector<ModifierPtr>;

// A correction of a freshly composed layout tree, done in place. The
// description carries its own modifiers, so the interface lives beside it;
// the implementations (modifier/) work on the node tree.
class TESSEL_EXPORT Modifier
{
public:
    virtual ~Modifier();

    virtual void modify(node::LayoutNode& root, const data::LayoutDescription& description) const = 0;

    // The nearby bar snapping is the one modifier a description adds on its own.
    virtual bool isNearbySnapping() const { return false; }
    virtual bool equals(const Modifier& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;

    // A NearbyBarSnapModifier with these radii.
    static ModifierPtr nearbySnapping(float radiusX, float radiusY);
};

// Element-wise by value.
TESSEL_EXPORT bool sameModifiers(const ModifierList& a, const ModifierList& b);
TESSEL_EXPORT int32_t hashModifiers(const ModifierList& list);
// "[a, b]"
TESSEL_EXPORT std::string modifiersText(const ModifierList& list);

} // namespace tessel::layout::composition::modifier
