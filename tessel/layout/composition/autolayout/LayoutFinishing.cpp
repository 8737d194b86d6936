#include "layout/composition/autolayout/LayoutFinishing.h"

#include "layout/composition/autolayout/TreeDecoration.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/bric/BricItemCreator.h"
#include "layout/composition/modifier/ModifierChain.h"
#include "layout/composition/node/AutoLayoutMapper.h"

namespace tessel::layout::composition {

bric::BricResult LayoutFinishing::composeWithBric(const data::LayoutDescription& description)
{
    auto items = bric::BricItemCreator::createItems(description);
    const geometry::Size inner = description.getInnerSize();
    bric::BlockRecursiveImageComposition composition(description.getConfiguration().toBricConfiguration(inner));
    return composition.compute(items);
}

data::AutoLayoutPtr LayoutFinishing::finishLayout(const bric::BricResult& result,
                                                  const data::LayoutDescription& description,
                                                  const node::LayoutNodeMapper& mapper)
{
    node::LayoutNodePtr root = mapper.map(description.getConfiguration(), result);
    TreeDecoration::placeTexts(root, description);
    modifier::applyModifiers(*root, description);
    TreeDecoration::decorate(root, description);
    return AutoLayoutMapper().toAutoLayout(*root);
}

std::vector<data::AutoLayoutPtr> LayoutFinishing::finishLayouts(const std::vector<bric::BricResult>& results,
                                                                const data::LayoutDescription& description)
{
    const node::LayoutNodeMapper mapper;
    std::vector<node::LayoutNodePtr> roots;
    roots.reserve(results.size());
    for (const auto& result : results)
        roots.push_back(mapper.map(description.getConfiguration(), result));
    for (const auto& root : roots) {
        TreeDecoration::placeTexts(root, description);
        modifier::applyModifiers(*root, description);
        TreeDecoration::decorate(root, description);
    }
    const AutoLayoutMapper areas;
    std::vector<data::AutoLayoutPtr> out;
    out.reserve(roots.size());
    for (const auto& root : roots)
        out.push_back(areas.toAutoLayout(*root));
    return out;
}

} // namespace tessel::layout::composition
