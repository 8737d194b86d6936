#include "layout/editing/finder/LayoutConfigurationFinder.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/edges/EdgeUtils.h"
#include "layout/editing/svg/NodeTransformations.h"
#include "layout/editing/util/FloatOrder.h"

namespace tessel::layout::composition::internal {

using composition::node::LayoutNode;
using data::Axis;
using data::EdgePosition;
using node::edges::BoxPtr;
using node::edges::EdgesOfLayoutNode;
using node::edges::EdgeUtils;

namespace {

float roundTwoDecimals(float value)
{
    if (std::isnan(value))
        throw tessel::internal::InvalidArgument("Cannot round NaN value.");
    return static_cast<float>(std::floor(value * 100.0f + 0.5f)) / 100.0f;
}

// Runs the block with the area transformations taken out, and puts them back
// whatever happens.
template <class Block>
auto untransformed(LayoutNode& root, Block block)
{
    struct Restore
    {
        LayoutNode& root;
        ~Restore() { svg::applyTransformations(root); }
    } restore{root};
    svg::revertTransformations(root);
    return block();
}

} // namespace

bool LayoutConfigurationFinder::compare(const GapEntry& a, const GapEntry& b)
{
    if (a.second != b.second)
        return a.second > b.second;
    return util::compareTotal(a.first, b.first) < 0;
}

bool LayoutConfigurationFinder::topTwoTie(const std::vector<GapEntry>& entries)
{
    return entries.size() >= 2 && entries[0].second == entries[1].second;
}

std::vector<LayoutConfigurationFinder::GapEntry> LayoutConfigurationFinder::gapHistogram(const LayoutGraph& graph,
                                                                                         Axis axis)
{
    std::vector<util::Graph::GraphEdge> kept;
    for (const auto& edge : graph.straightEdges()) {
        const EdgePosition p = edge.getFrom().getPosition();
        const bool onAxis = axis == Axis::HORIZONTAL ? (p == EdgePosition::TOP || p == EdgePosition::BOTTOM)
                                                     : (p == EdgePosition::LEFT || p == EdgePosition::RIGHT);
        if (!onAxis)
            continue;
        const bool reverse = std::any_of(kept.begin(), kept.end(), [&](const util::Graph::GraphEdge& k) {
            return k.getTo().getAreaId() == edge.getFrom().getAreaId() &&
                   k.getTo().getPosition() == edge.getFrom().getPosition();
        });
        if (!reverse)
            kept.push_back(edge);
    }
    std::vector<GapEntry> entries;
    for (const auto& edge : kept) {
        const float* value = std::get_if<float>(&edge.getValue());
        if (!value)
            throw tessel::internal::InvalidArgument("Required value was null.");
        const float gap = roundTwoDecimals(*value);
        auto it = std::find_if(entries.begin(), entries.end(), [&](const GapEntry& e) { return e.first == gap; });
        if (it != entries.end())
            ++it->second;
        else
            entries.emplace_back(gap, 1);
    }
    std::erase_if(entries, [](const GapEntry& e) { return !(e.first > -10.0f); });
    std::stable_sort(entries.begin(), entries.end(), compare);
    return entries;
}

std::vector<LayoutConfigurationFinder::GapEntry> LayoutConfigurationFinder::mergeCounts(const std::vector<GapEntry>& a,
                                                                                        const std::vector<GapEntry>& b)
{
    std::vector<GapEntry> merged;
    for (const GapEntry& e : a) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const GapEntry& m) { return m.first == e.first; });
        if (it != merged.end())
            it->second = e.second;
        else
            merged.push_back(e);
    }
    for (const GapEntry& e : b) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const GapEntry& m) { return m.first == e.first; });
        if (it != merged.end())
            it->second += e.second;
    }
    std::stable_sort(merged.begin(), merged.end(), compare);
    return merged;
}

data::LayoutConfiguration LayoutConfigurationFinder::findConfigurationForLayout(const data::AutoLayout& layout,
                                                                                geometry::MeasurementUnit unit,
                                                                                float dpi) const
{
    const auto root = composition::AutoLayoutMapper().toLayoutNode(layout);
    return find(*root, unit, std::nullopt, dpi, 0.2f * root->getWidth(), 0.2f * root->getHeight());
}

data::LayoutConfiguration LayoutConfigurationFinder::findConfiguration(LayoutNode& root, geometry::MeasurementUnit unit,
                                                                       std::optional<float> maximumSpacerSize,
                                                                       float dpi) const
{
    return find(root, unit, maximumSpacerSize, dpi, 0.2f * root.getWidth(), 0.2f * root.getHeight());
}

data::LayoutConfiguration LayoutConfigurationFinder::find(LayoutNode& root, geometry::MeasurementUnit unit,
                                                          std::optional<float> maximumSpacerSize, float dpi,
                                                          float widthLimit, float heightLimit) const
{
    data::LayoutConfiguration::Builder builder(root.toRect(), unit, dpi);
    untransformed(root, [&] {
        std::vector<LayoutNode*> areas;
        for (const auto& child : root.getChildren())
            if (child->intersects(root))
                areas.push_back(child.get());
        if (areas.empty())
            return 0;
        std::vector<BoxPtr> boxes;
        for (LayoutNode* area : areas)
            boxes.push_back(EdgesOfLayoutNode::of(*area));
        const float limit = maximumSpacerSize
                                ? *maximumSpacerSize
                                : ((std::isnan(widthLimit) || std::isnan(heightLimit)) ? NAN
                                                                                       : std::min(widthLimit, heightLimit));
        LayoutGraph graph;
        graph.build(root, false);
        std::vector<GapEntry> v = gapHistogram(graph, Axis::HORIZONTAL);
        std::vector<GapEntry> h = gapHistogram(graph, Axis::VERTICAL);
        std::erase_if(v, [&](const GapEntry& e) { return !(e.first <= limit); });
        std::erase_if(h, [&](const GapEntry& e) { return !(e.first <= limit); });
        for (auto* list : {&v, &h})
            if (topTwoTie(*list) && list->front().first < 1.0f)
                list->erase(list->begin());
        const bool singleV = v.size() > 1 && v.front().second == 1;
        const bool singleH = h.size() > 1 && h.front().second == 1;
        if (singleV)
            v = mergeCounts(v, h);
        if (singleH)
            h = mergeCounts(h, v);
        float horizontal = 0.0f;
        float vertical = 0.0f;
        if (!v.empty() && !h.empty()) {
            horizontal = h.front().first;
            vertical = v.front().first;
        } else if (!v.empty() || !h.empty()) {
            const float g = (!v.empty() ? v : h).front().first;
            if (g > 1.0f)
                horizontal = vertical = g;
        }
        builder.setHorizontalSpacing(horizontal);
        builder.setVerticalSpacing(vertical);
        const auto& utils = EdgeUtils::instance();
        const auto verticalSides = utils.sortAxes(utils.edgesOfAxis(boxes, Axis::VERTICAL), Axis::HORIZONTAL);
        const auto horizontalSides = utils.sortAxes(utils.edgesOfAxis(boxes, Axis::HORIZONTAL), Axis::VERTICAL);
        const float x = root.getX();
        const float y = root.getY();
        const float w = root.getWidth();
        const float ht = root.getHeight();
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
        if (!verticalSides.empty()) {
            const float leftX = verticalSides.front().edge().getStart().getX();
            const float rightX = verticalSides.back().edge().getStart().getX();
            left = (x <= leftX && leftX <= x + w) ? leftX - x : 0.0f;
            right = (x <= rightX && rightX <= x + w) ? (x + w) - rightX : 0.0f;
        }
        if (!horizontalSides.empty()) {
            const float topY = horizontalSides.front().edge().getStart().getY();
            const float bottomY = horizontalSides.back().edge().getStart().getY();
            top = (y <= topY && topY <= y + ht) ? topY - y : 0.0f;
            bottom = (y <= bottomY && bottomY <= y + ht) ? (y + ht) - bottomY : 0.0f;
        }
        builder.setPadding(left, top, right, bottom);
        return 0;
    });
    return builder.build();
}

} // namespace tessel::layout::composition::internal
