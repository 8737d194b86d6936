#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "layout/editing/edges/EdgeOfLayoutNode.h"

namespace tessel::layout::composition::internal::util {

// Layout nodes and directed links between their sides, keyed by node id.
// Ids and each id's links keep the order in which they were added.
class TESSEL_EXPORT Graph
{
public:
    using Side = node::edges::EdgeOfLayoutNode;
    // Nothing, the signed gap, or the free-space node between the two sides.
    using Value = std::variant<std::monostate, float, std::shared_ptr<composition::node::LayoutNode>>;

    class TESSEL_EXPORT GraphEdge
    {
    public:
        GraphEdge(Side from, Side to, Value value);

        const Side& getFrom() const { return myFrom; }
        const Side& getTo() const { return myTo; }
        const Value& getValue() const { return myValue; }
        // The coordinate of to's side minus that of from's side, taken from
        // the nodes when the link was made.
        float getDistance() const { return myDistance; }

        // By the two sides; value and distance take no part.
        bool operator==(const GraphEdge& other) const { return myFrom == other.myFrom && myTo == other.myTo; }
        int32_t hashCode() const;
        std::string toString() const;

    private:
        Side myFrom;
        Side myTo;
        Value myValue;
        float myDistance;
    };

    using EdgeSet = std::vector<GraphEdge>;

    const std::vector<composition::node::LayoutNode*>& getNodes() const { return myNodes; }

    // A node id added again starts with an empty set of links.
    void addNode(composition::node::LayoutNode& node);
    // Kept in the set of from's node id unless an equal link is there; dropped
    // when that id was never added.
    void addEdge(GraphEdge edge);
    // Links a to b and b to a with the same value.
    void connect(const Side& a, const Side& b, const Value& value = {});
    const EdgeSet& edgesOf(const composition::node::LayoutNode& node) const;
    std::vector<GraphEdge> edgesOf(const composition::node::LayoutNode& node, data::EdgePosition position) const;
    // Every link, id by id in the order the ids were added.
    std::vector<GraphEdge> edges() const;
    bool hasEdge(const composition::node::LayoutNode& node, const composition::node::LayoutNode& other,
                 data::EdgePosition position) const;

private:
    std::vector<composition::node::LayoutNode*> myNodes;
    std::vector<EdgeSet> mySets;
    std::unordered_map<std::string, size_t> mySetOfId;
};

} // namespace tessel::layout::composition::internal::util
