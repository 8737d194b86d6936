#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "geometry/MeasurementUnit.h"
#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/LayoutConfiguration.h"
#include "layout/editing/graph/LayoutGraph.h"

namespace tessel::layout::composition::internal {

// Recovers a layout's configuration from its geometry: the most frequent gap
// of each direction as the spacing, the margins of the outermost areas as
// the padding.
class TESSEL_EXPORT LayoutConfigurationFinder
{
public:
    // A gap rounded to two decimals and the number of links with it.
    using GapEntry = std::pair<float, int32_t>;

    data::LayoutConfiguration findConfigurationForLayout(const data::AutoLayout& layout,
                                                         geometry::MeasurementUnit unit, float dpi) const;
    data::LayoutConfiguration findConfiguration(composition::node::LayoutNode& root, geometry::MeasurementUnit unit,
                                                std::optional<float> maximumSpacerSize, float dpi) const;
    data::LayoutConfiguration find(composition::node::LayoutNode& root, geometry::MeasurementUnit unit,
                                   std::optional<float> maximumSpacerSize, float dpi, float widthLimit,
                                   float heightLimit) const;

    // Most frequent gap first; equal counts with the smaller gap first.
    static std::vector<GapEntry> gapHistogram(const LayoutGraph& graph, data::Axis axis);
    static std::vector<GapEntry> mergeCounts(const std::vector<GapEntry>& a, const std::vector<GapEntry>& b);
    static bool topTwoTie(const std::vector<GapEntry>& entries);
    static bool compare(const GapEntry& a, const GapEntry& b);
};

} // namespace tessel::layout::composition::internal
