#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cropping/Transformation.h"
#include "geometry/Rect.h"
#include "layout/composition/data/Color.h"
#include "layout/composition/data/LayoutEnums.h"
#include "layout/composition/node/NodeType.h"
#include "layout/composition/tree/NodeOperations.h"

namespace tessel::layout::composition::svg {
class SVGMask;
}

namespace tessel::layout::composition::node {

class LayoutNode;
using LayoutNodePtr = std::shared_ptr<LayoutNode>;

// A node of the editable layout tree: the page (LAYOUT) with its areas,
// groups of a photo and its caption, and nested layouts. A parent owns its
// children; children are found among their siblings by identity.
class TESSEL_EXPORT LayoutNode
{
public:
    // Width and height must be finite and not negative.
    LayoutNode(std::string id, NodeType type, float width, float height, float x, float y, int32_t zIndex,
               float rotation, std::optional<std::string> mediaId, bool constraintsComplied);
    virtual ~LayoutNode();

    const std::string& getId() const { return myId; }
    void setId(std::string id) { myId = std::move(id); }
    NodeType getType() const { return myType; }
    void setType(NodeType type) { myType = type; }
    float getX() const { return myX; }
    float getY() const { return myY; }
    float getWidth() const { return myWidth; }
    float getHeight() const { return myHeight; }
    void setX(float v) { myX = v; }
    void setY(float v) { myY = v; }
    void setWidth(float v) { myWidth = v; }
    void setHeight(float v) { myHeight = v; }
    int32_t getZIndex() const { return myZIndex; }
    void setZIndex(int32_t v) { myZIndex = v; }
    float getRotation() const { return myRotation; }
    void setRotation(float v) { myRotation = v; }
    const std::optional<std::string>& getMediaId() const { return myMediaId; }
    bool isConstraintsComplied() const { return myConstraintsComplied; }
    void setConstraintsComplied(bool v) { myConstraintsComplied = v; }
    bool hasTesselSupport() const { return myHasTesselSupport; }
    void setHasTesselSupport(bool v) { myHasTesselSupport = v; }
    const std::optional<crop::data::Transformation>& getTransformation() const { return myTransformation; }
    void setTransformation(std::optional<crop::data::Transformation> t) { myTransformation = std::move(t); }
    const std::optional<data::Color>& getColor() const { return myColor; }
    void setColor(std::optional<data::Color> c) { myColor = std::move(c); }
    // The mask of the area and whether its area transformation is part of the
    // rectangle right now; neither takes part in equality.
    const std::shared_ptr<const svg::SVGMask>& getMask() const { return myMask; }
    void setMask(std::shared_ptr<const svg::SVGMask> mask) { myMask = std::move(mask); }
    bool isTransformationsApplied() const { return myTransformationsApplied; }
    void setTransformationsApplied(bool applied) { myTransformationsApplied = applied; }
    const std::vector<LayoutNodePtr>& getChildren() const { return myChildren; }
    LayoutNode* getParent() const { return myParent; }

    // The shared tree operations, called on the parent (see tree/NodeOperations.h).
    void insert(LayoutNodePtr child) { tree::insert(*this, std::move(child)); }
    void remove(LayoutNode& child) { tree::remove(*this, child); }
    void replaceChild(LayoutNode& old, LayoutNodePtr replacement) { tree::replaceChild(*this, old, std::move(replacement)); }
    bool isLeaf() const { return myChildren.empty(); }
    bool isInGroup() const { return myParent && myParent->myType == NodeType::GROUP; }
    int32_t depth() const { return tree::depth(*this); }

    float coordinateOf(data::EdgePosition edge) const;
    // Strict overlap on both axes; touching nodes do not intersect.
    bool intersects(const LayoutNode& other) const;
    bool overlapsOnAxis(const LayoutNode& other, data::Axis axis) const;
    void translateBy(float dx, float dy);
    // Grows or shrinks the children in proportion (a group grows its photo and keeps its caption beside it).
    void resizeHeight(float height);
    void resizeWidth(float width);
    // The first descendant with that id, depth first; the node itself is not tested.
    LayoutNode* findById(const std::optional<std::string>& id) const;
    std::vector<LayoutNode*> collect(bool expandGroups, bool expandLayouts);
    geometry::Rect toRect() const { return geometry::Rect(myX, myY, myWidth, myHeight); }

    // The side of the photo the caption lies on.
    static data::ImageCaptionPosition positionOf(const LayoutNode& image, const LayoutNode& caption);

    // Structural over kind, rectangle, id, children, stacking, crop, support flag, rotation, media and colour.
    bool equals(const LayoutNode& other) const;
    int32_t hashCode() const;
    std::string toString() const;

    // The editing tree takes part in the shared tree operations.
    friend const std::vector<LayoutNodePtr>& nodeChildren(const LayoutNode& node) { return node.myChildren; }
    friend std::vector<LayoutNodePtr>& nodeChildrenForUpdate(LayoutNode& node) { return node.myChildren; }
    friend LayoutNode* nodeParent(const LayoutNode& node) { return node.myParent; }
    friend void setNodeParent(LayoutNode& node, LayoutNode* parent) { node.myParent = parent; }
    friend float nodeX(const LayoutNode& node) { return node.myX; }
    friend float nodeY(const LayoutNode& node) { return node.myY; }
    friend float nodeWidth(const LayoutNode& node) { return node.myWidth; }
    friend float nodeHeight(const LayoutNode& node) { return node.myHeight; }
    friend void setNodeX(LayoutNode& node, float x) { node.myX = x; }
    friend void setNodeY(LayoutNode& node, float y) { node.myY = y; }
    friend void setNodeHeight(LayoutNode& node, float height) { node.myHeight = height; }

private:
    std::string myId;
    NodeType myType;
    float myWidth, myHeight, myX, myY;
    int32_t myZIndex;
    float myRotation;
    std::optional<std::string> myMediaId;
    bool myConstraintsComplied;
    bool myHasTesselSupport = true;
    std::optional<crop::data::Transformation> myTransformation;
    std::optional<data::Color> myColor;
    std::shared_ptr<const svg::SVGMask> myMask;
    bool myTransformationsApplied = true;
    std::vector<LayoutNodePtr> myChildren;
    LayoutNode* myParent = nullptr;
};

} // namespace tessel::layout::composition::node
