#pragma once

#include <vector>

#include "layout/editing/connector/WhitespaceDetection.h"

namespace tessel::layout::composition::internal {

// Links the areas of an edited page that face each other across free space,
// and each area with the page border where it has no neighbour; every link
// carries the free strip between the two sides. Made anew at every update,
// so the strip numbers restart at 0.
class TESSEL_EXPORT LayoutNodeConnector
{
public:
    explicit LayoutNodeConnector(const LayoutNodeControllerAbstract& owner);
    LayoutNodeConnector(const LayoutNodeConnector&) = delete;
    LayoutNodeConnector& operator=(const LayoutNodeConnector&) = delete;

    util::Graph& getGraph() { return myGraph; }
    const util::Graph& getGraph() const { return myGraph; }
    const WhitespaceDetection& getWhitespaceDetection() const { return myWhitespaceDetection; }

    // VERTICAL links areas side by side, HORIZONTAL areas above each other.
    void connect(const std::vector<node::edges::BoxPtr>& areas, data::Axis axis);
    void connectToBorder(const std::vector<node::edges::BoxPtr>& areas, data::EdgePosition position);

private:
    const LayoutNodeControllerAbstract& myOwner;
    util::Graph myGraph;
    WhitespaceDetection myWhitespaceDetection;
    int32_t myWhitespaceCounter = 0;
};

} // namespace tessel::layout::composition::internal
