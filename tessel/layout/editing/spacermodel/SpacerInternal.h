#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/MutableRect.h"
#include "layout/composition/data/Spacer.h"
#include "layout/editing/edges/EdgeOfLayoutNode.h"

namespace tessel::layout::composition::internal::node::spacer {

class SpacerInternal;
using SpacerPtr = std::shared_ptr<SpacerInternal>;

// A draggable gap: a horizontal bar between areas above each other, a
// vertical bar between areas side by side, or a margin at the border.
class TESSEL_EXPORT SpacerInternal
{
public:
    SpacerInternal(std::string id, data::Axis axis, geometry::MutableRect visibleframe,
                   geometry::MutableRect innerFrame);

    const std::string& getId() const { return myId; }
    data::Axis getAxis() const { return myAxis; }
    geometry::MutableRect& getVisibleframe() { return myVisibleframe; }
    const geometry::MutableRect& getVisibleframe() const { return myVisibleframe; }
    geometry::MutableRect& getInnerFrame() { return myInnerFrame; }
    const geometry::MutableRect& getInnerFrame() const { return myInnerFrame; }
    const std::vector<edges::EdgeOfLayoutNode>& getEdges() const { return myEdges; }
    const std::vector<SpacerInternal*>& getCrossingSpacers() const { return myCrossingSpacers; }
    void addCrossingSpacers(const std::vector<SpacerInternal*>& spacers);
    float getRotation() const { return myRotation; }
    void setRotation(float rotation) { myRotation = rotation; }
    bool isMovedInTranslation() const { return myMovedInTranslation; }
    void setMovedInTranslation(bool moved) { myMovedInTranslation = moved; }
    bool isSurrounding() const { return myIsSurrounding; }
    void setSurrounding(bool surrounding) { myIsSurrounding = surrounding; }

    // Adds the side and fits both frames along the axis.
    void addEdge(const edges::EdgeOfLayoutNode& side);
    void addEdges(const std::vector<edges::EdgeOfLayoutNode>& sides);
    float thickness() const;
    bool sharesEdgeWith(const SpacerInternal& other) const;
    std::optional<data::EdgePosition> positionOfArea(const std::optional<std::string>& areaId) const;
    // Whether two spacers of one axis are pieces of one spacer.
    bool isAlignedWith(const SpacerInternal& other, float tolerance) const;
    // Whether two spacers of one axis lying one behind the other are separated
    // by a full crossing of the other axis; different axes fail.
    bool isCrossing(const SpacerInternal& other, const std::vector<SpacerPtr>& spacers, float tolerance) const;
    data::Spacer toSpacer() const;
    // Fits the visible frame along the axis to the bordering areas.
    void updateVisibleFrame();

    // By id, sides, inner frame, surrounding flag and axis.
    bool equals(const SpacerInternal& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::string myId;
    data::Axis myAxis;
    geometry::MutableRect myVisibleframe;
    geometry::MutableRect myInnerFrame;
    std::vector<edges::EdgeOfLayoutNode> myEdges;
    std::vector<SpacerInternal*> myCrossingSpacers;
    float myRotation = 0.0f;
    bool myMovedInTranslation = false;
    bool myIsSurrounding = false;
};

} // namespace tessel::layout::composition::internal::node::spacer
