#include "layout/editing/graph/Graph.h"

#include "util/NumberText.h"

namespace tessel::layout::composition::internal::util {

using composition::node::LayoutNode;
using data::EdgePosition;

namespace {

const Graph::EdgeSet& emptySet()
{
    static const Graph::EdgeSet empty;
    return empty;
}

std::string valueText(const Graph::Value& value)
{
    if (const float* gap = std::get_if<float>(&value))
        return tessel::util::internal::floatText(*gap);
    if (const auto* node = std::get_if<std::shared_ptr<LayoutNode>>(&value))
        return *node ? (*node)->toString() : "null";
    return "null";
}

} // namespace

Graph::GraphEdge::GraphEdge(Side from, Side to, Value value)
    : myFrom(std::move(from)), myTo(std::move(to)), myValue(std::move(value)),
      myDistance(myTo.node().coordinateOf(myTo.edge().getPosition()) -
                 myFrom.node().coordinateOf(myFrom.edge().getPosition()))
{
}

int32_t Graph::GraphEdge::hashCode() const
{
    return static_cast<int32_t>(31u * static_cast<uint32_t>(myFrom.hashCode()) + static_cast<uint32_t>(myTo.hashCode()));
}

std::string Graph::GraphEdge::toString() const
{
    using tessel::util::internal::floatText;
    return "GraphEdge(from=" + myFrom.getAreaId() + ",connectionFrom=" + data::toString(myFrom.edge().getPosition()) +
           " (" + floatText(myFrom.edge().coordinate()) + "), to=" + myTo.getAreaId() +
           ", connectionTo=" + data::toString(myTo.edge().getPosition()) + " (" + floatText(myTo.edge().coordinate()) +
           "), value=" + valueText(myValue) + ")";
}

void Graph::addNode(LayoutNode& node)
{
    myNodes.push_back(&node);
    const auto [it, added] = mySetOfId.emplace(node.getId(), mySets.size());
    if (added)
        mySets.emplace_back();
    else
        mySets[it->second].clear();
}

void Graph::addEdge(GraphEdge edge)
{
    const auto it = mySetOfId.find(edge.getFrom().node().getId());
    if (it == mySetOfId.end())
        return;
    EdgeSet& set = mySets[it->second];
    const int32_t hash = edge.hashCode();
    for (const GraphEdge& existing : set)
        if (existing.hashCode() == hash && existing == edge)
            return;
    set.push_back(std::move(edge));
}

void Graph::connect(const Side& a, const Side& b, const Value& value)
{
    addEdge(GraphEdge(a, b, value));
    addEdge(GraphEdge(b, a, value));
}

const Graph::EdgeSet& Graph::edgesOf(const LayoutNode& node) const
{
    const auto it = mySetOfId.find(node.getId());
    return it == mySetOfId.end() ? emptySet() : mySets[it->second];
}

std::vector<Graph::GraphEdge> Graph::edgesOf(const LayoutNode& node, EdgePosition position) const
{
    std::vector<GraphEdge> result;
    for (const GraphEdge& edge : edgesOf(node))
        if (edge.getFrom().node().getId() == node.getId() && edge.getFrom().edge().getPosition() == position)
            result.push_back(edge);
    return result;
}

std::vector<Graph::GraphEdge> Graph::edges() const
{
    std::vector<GraphEdge> result;
    for (const EdgeSet& set : mySets)
        result.insert(result.end(), set.begin(), set.end());
    return result;
}

bool Graph::hasEdge(const LayoutNode& node, const LayoutNode& other, EdgePosition position) const
{
    for (const GraphEdge& edge : edgesOf(node))
        if (edge.getTo().node().getId() == other.getId() && edge.getFrom().edge().getPosition() == position)
            return true;
    return false;
}

} // namespace tessel::layout::composition::internal::util
