#include "layout/composition/autolayout/AutoLayoutCreator.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"
#include "layout/composition/autolayout/LayoutFinishing.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/bric/BricItemCreator.h"
#include "layout/composition/internal/clustering/LayoutClustering.h"
#include "layout/composition/node/LayoutNodeMapper.h"

namespace tessel::layout::composition {

using bric::BricResult;
using data::AutoLayoutPtr;
using data::AutoLayoutVariants;
using data::LayoutDescription;

namespace {

bool lossBefore(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    if (a == b)
        return std::signbit(a) && !std::signbit(b);
    return a < b;
}

LayoutDescription build(const std::function<void(LayoutDescription::Builder&)>& block)
{
    LayoutDescription::Builder builder;
    block(builder);
    return builder.build();
}

} // namespace

AutoLayoutPtr AutoLayoutCreator::createEmptyLayout(const data::LayoutConfiguration& configuration)
{
    const auto& canvas = configuration.getCanvas();
    return std::make_shared<data::AutoLayout>(configuration.getId(), std::vector<data::LayoutAreaPtr>{}, std::nullopt,
                                              canvas.getLeft(), canvas.getTop(), canvas.getWidth(), canvas.getHeight(),
                                              0, 0.0f, true);
}

AutoLayoutPtr AutoLayoutCreator::createAutoLayout(const LayoutDescription& description) const
{
    if (description.getItems()->getItems().empty())
        return createEmptyLayout(description.getConfiguration());
    const BricResult result = LayoutFinishing::composeWithBric(description);
    return LayoutFinishing::finishLayout(result, description, node::LayoutNodeMapper());
}

AutoLayoutPtr AutoLayoutCreator::createAutoLayout(const std::function<void(LayoutDescription::Builder&)>& block) const
{
    return createAutoLayout(build(block));
}

AutoLayoutVariants AutoLayoutCreator::createAutoLayoutVariants(int32_t maxVariants,
                                                               const LayoutDescription& description) const
{
    const int32_t limit = maxVariants == VARIANTS_NOT_GIVEN ? DEFAULT_VARIANTS : maxVariants;
    const auto& configuration = description.getConfiguration();
    if (description.getItems()->getItems().empty())
        return AutoLayoutVariants({createEmptyLayout(configuration)});

    auto items = bric::BricItemCreator::createItems(description);
    bric::BlockRecursiveImageComposition composition(configuration.toBricConfiguration(configuration.layoutRect().getSize()));
    if (items.empty())
        throw tessel::internal::InvalidArgument(std::string("Requires at least a single MediaItem to compute a layout"));
    std::vector<BricResult> candidates;
    if (items.size() == 1)
        candidates.push_back(composition.computeSingle(items.front()));
    else
        candidates = composition.find(items, true);
    if (candidates.empty())
        return AutoLayoutVariants({createEmptyLayout(configuration)});

    // Groups by index, in the order each index first occurs.
    std::vector<int32_t> indices;
    std::vector<std::vector<BricResult>> groups;
    for (auto& candidate : candidates) {
        auto at = std::find(indices.begin(), indices.end(), candidate.getIndex());
        if (at == indices.end()) {
            indices.push_back(candidate.getIndex());
            groups.emplace_back();
            groups.back().push_back(std::move(candidate));
        } else {
            groups[size_t(at - indices.begin())].push_back(std::move(candidate));
        }
    }
    candidates.clear();

    // The first representatives of all groups, best first, then all second ones, and so on.
    struct Placed
    {
        size_t place;
        BricResult result;
    };
    std::vector<Placed> placed;
    for (const auto& group : groups) {
        auto representatives = internal::clustering::clusterLayouts(group, limit, configuration);
        for (size_t p = 0; p < representatives.size(); ++p)
            placed.push_back({p, std::move(representatives[p])});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.place != b.place)
            return a.place < b.place;
        return lossBefore(a.result.getLoss(), b.result.getLoss());
    });
    const size_t keep = std::min(placed.size(), size_t(std::max(limit, 0)));
    std::vector<BricResult> kept;
    kept.reserve(keep);
    for (size_t i = 0; i < keep; ++i)
        kept.push_back(std::move(placed[i].result));
    return AutoLayoutVariants(LayoutFinishing::finishLayouts(kept, description));
}

AutoLayoutVariants
AutoLayoutCreator::createAutoLayoutVariants(int32_t maxVariants,
                                            const std::function<void(LayoutDescription::Builder&)>& block) const
{
    return createAutoLayoutVariants(maxVariants, build(block));
}

} // namespace tessel::layout::composition
