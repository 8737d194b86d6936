#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/modifier/ImageTransformer.h"
#include "layout/editing/connector/LayoutNodeConnector.h"
#include "layout/editing/controller/ChangeLists.h"

namespace tessel::layout::composition::internal {

// The editable model of one page: its node tree, the current description and
// the data derived from the tree (area nodes, their sides, the links between
// facing sides with the free strips, support flags). Whoever changes the tree
// calls update before relying on the derived data again.
class TESSEL_EXPORT LayoutNodeController : public LayoutNodeControllerAbstract
{
public:
    LayoutNodeController(composition::node::LayoutNodePtr root, data::LayoutDescription description);
    // The layout mapped to its node tree first.
    LayoutNodeController(const data::AutoLayout& layout, data::LayoutDescription description);
    LayoutNodeController(const LayoutNodeController&) = delete;
    LayoutNodeController& operator=(const LayoutNodeController&) = delete;

    composition::node::LayoutNode& root() const override { return *myRoot; }
    const composition::node::LayoutNodePtr& rootPtr() const { return myRoot; }
    const data::LayoutConfiguration& configuration() const override { return myDescription.getConfiguration(); }
    std::vector<composition::node::LayoutNode*> nodes() const override { return myNodes; }
    std::vector<node::edges::EdgeOfLayoutNode> horizontalEdges() const override { return myHorizontalEdges; }
    std::vector<node::edges::EdgeOfLayoutNode> verticalEdges() const override { return myVerticalEdges; }

    const data::LayoutDescription& getDescription() const { return myDescription; }
    const std::vector<node::edges::BoxPtr>& getEdgesOfLayoutNode() const { return myEdgesOfLayoutNode; }
    const LayoutNodeConnector& getConnector() const { return *myConnector; }
    float getMinimumAreaWidth() const { return myMinimumAreaWidth; }
    float getMinimumAreaHeight() const { return myMinimumAreaHeight; }
    void setMinimumAreaWidth(float width) { myMinimumAreaWidth = width; }
    void setMinimumAreaHeight(float height) { myMinimumAreaHeight = height; }

    // Rebuilds every derived field and the support flags.
    void update();
    // The free boxes of the page at least the minimum area size; the tree is not changed.
    std::vector<node::whitespace::WhitespacePtr> placeholders() const;
    // Replaces the placeholder children of the root by the current free boxes.
    void refreshPlaceholders();
    // Sets the geometry of the area node with the id, refreshes the
    // placeholders and the crop, and reports the changed areas. An unknown id
    // fails with InvalidArgument and changes nothing.
    std::vector<data::LayoutChangedEvent> updateArea(const std::string& id, int32_t zIndex, float x, float y,
                                                     float width, float height, float rotation);
    // The area nodes as layout areas, by id (a later node with the same id wins).
    AreaSnapshot layoutAreasById() const;
    // The changes of every leaf against the snapshot.
    std::vector<data::LayoutChangedEvent> leafChanges(const AreaSnapshot& before) const;
    // The bounding box of all area sides; all 0 without sides.
    geometry::Rect contentBounds() const;
    // Same items, the given configuration, no modifiers; derived data stays until update.
    void setConfiguration(const data::LayoutConfiguration& configuration);
    void updateConfiguration(const std::function<void(data::LayoutConfiguration::Builder&)>& block);

    // The canvas, on each side extended by the bleed margin where the padding
    // does not exceed the safety padding, otherwise reduced by the padding.
    static geometry::Rect contentRect(const data::LayoutConfiguration& configuration);

private:
    composition::node::LayoutNodePtr myRoot;
    data::LayoutDescription myDescription;
    std::vector<composition::node::LayoutNode*> myNodes;
    std::vector<node::edges::BoxPtr> myEdgesOfLayoutNode;
    std::vector<node::edges::EdgeOfLayoutNode> myVerticalEdges;
    std::vector<node::edges::EdgeOfLayoutNode> myHorizontalEdges;
    modifier::ImageTransformer myImageTransformer;
    std::unique_ptr<LayoutNodeConnector> myConnector;
    float myMinimumAreaWidth = 0.0f;
    float myMinimumAreaHeight = 0.0f;
};

} // namespace tessel::layout::composition::internal
