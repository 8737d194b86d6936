#include "layout/composition/autolayout/ProductLayoutCreator.h"

#include <algorithm>
#include <optional>

#include "base/NoSuchElement.h"
#include "layout/composition/autolayout/TreeDecoration.h"
#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"
#include "layout/composition/bric/BricItemCreator.h"
#include "layout/composition/bric/search/BricPostProcessing.h"
#include "layout/composition/modifier/ModifierChain.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/composition/node/LayoutNodeMapper.h"

namespace tessel::layout::composition {

using bric::BricResult;
using data::LayoutDescription;

namespace {

BricResult compose(const LayoutDescription& d, const geometry::Size& size)
{
    auto items = bric::BricItemCreator::createItems(d);
    bric::BlockRecursiveImageComposition composition(d.getConfiguration().toBricConfiguration(size));
    return composition.compute(items);
}

struct Entry
{
    const LayoutDescription* description;
    std::optional<BricResult> result;
};

} // namespace

const ProductLayoutCreator& ProductLayoutCreator::instance()
{
    static const ProductLayoutCreator creator;
    return creator;
}

data::ProductLayoutPtr ProductLayoutCreator::createProductLayout(const data::ProductLayoutDescription& description) const
{
    // Equal descriptions share one entry, in the place of the first.
    std::vector<Entry> entries;
    for (const auto& d : description.getLayoutAreas()) {
        BricResult result = compose(d, d.getInnerSize());
        auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return *e.description == d; });
        if (same != entries.end())
            same->result = std::move(result);
        else
            entries.push_back({&d, std::move(result)});
    }

    // Bands: areas whose canvases share top and height exactly.
    std::vector<std::pair<std::pair<float, float>, std::vector<size_t>>> bands;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& canvas = entries[i].description->getConfiguration().getCanvas();
        const std::pair<float, float> key(canvas.getTop(), canvas.getTop() + canvas.getHeight());
        auto band = std::find_if(bands.begin(), bands.end(), [&](const auto& b) { return b.first == key; });
        if (band == bands.end())
            bands.push_back({key, {i}});
        else
            band->second.push_back(i);
    }
    for (const auto& [key, members] : bands) {
        if (members.size() < 2)
            continue;
        if (std::any_of(members.begin(), members.end(),
                        [&](size_t i) { return entries[i].description->getItems()->getItems().size() <= 1; }))
            continue;
        float tallest = entries[members.front()].result->getRoot()->height;
        for (size_t i : members)
            tallest = std::max(tallest, entries[i].result->getRoot()->height);
        for (size_t i : members) {
            if (!(entries[i].result->getRoot()->height < tallest))
                continue;
            const LayoutDescription& d = *entries[i].description;
            const geometry::Size size(d.getInnerSize().getWidth(), tallest);
            const auto configuration = d.getConfiguration().toBricConfiguration(size);
            auto items = bric::BricItemCreator::createItems(d);
            bric::BlockRecursiveImageComposition composition(configuration);
            BricResult result = composition.compute(items);
            bric::BricPostProcessing(configuration).align(*result.getRoot());
            entries[i].result = std::move(result);
        }
    }

    const auto& productConfiguration = description.getConfiguration();
    auto root = std::make_shared<node::LayoutNode>(productConfiguration.getId(), node::NodeType::LAYOUT,
                                                   productConfiguration.getCanvas().getWidth(),
                                                   productConfiguration.getCanvas().getHeight(), 0.0f, 0.0f, 0, 0.0f,
                                                   std::nullopt, true);
    std::vector<node::LayoutNodePtr> nodes;
    for (const auto& e : entries)
        nodes.push_back(node::LayoutNodeMapper().map(e.description->getConfiguration(), *e.result));
    for (size_t i = 0; i < entries.size(); ++i) {
        TreeDecoration::placeTexts(nodes[i], *entries[i].description);
        modifier::applyModifiers(*nodes[i], *entries[i].description);
        root->insert(nodes[i]);
    }
    for (const auto& m : description.getModifier()) {
        if (description.getLayoutAreas().empty())
            throw tessel::internal::NoSuchElement(std::string("List is empty."));
        if (m)
            m->modify(*root, description.getLayoutAreas().front());
    }

    auto layout = AutoLayoutMapper().toAutoLayout(*root);
    std::vector<data::AutoLayoutPtr> layouts;
    // A root without parts converts to a layout holding itself; it has no parts to show.
    for (const auto& area : root->isLeaf() ? std::vector<data::LayoutAreaPtr>{} : layout->elements())
        if (auto nested = std::dynamic_pointer_cast<const data::AutoLayout>(area))
            layouts.push_back(nested);
    return std::make_shared<data::ProductLayout>(layout->id(), std::move(layouts), layout->x(), layout->y(),
                                                 layout->width(), layout->height(), layout->constraintsComplied());
}

data::ProductLayoutPtr ProductLayoutCreator::createProductLayout(
    const std::function<void(data::ProductLayoutDescription::Builder&)>& block) const
{
    data::ProductLayoutDescription::Builder builder;
    block(builder);
    return createProductLayout(builder.build());
}

} // namespace tessel::layout::composition
