#include "layout/editing/editor/ProductLayoutEditor.h"

#include <algorithm>

#include "base/NoSuchElement.h"
#include "layout/editing/finder/LayoutConfigurationFinder.h"

namespace tessel::layout::composition {

using composition::node::LayoutNode;
using composition::node::NodeType;

namespace {

// The items of the areas of one page with their constraints, without exclusion zones.
data::LayoutItemsPtr itemsOfPage(const data::LayoutItems& items, const data::AutoLayout& page)
{
    auto onPage = [&](const data::LayoutItemId& id) {
        return std::any_of(page.elements().begin(), page.elements().end(),
                           [&](const data::LayoutAreaPtr& area) { return area->id() == id.getValue(); });
    };
    std::vector<data::LayoutItemPtr> kept;
    for (const auto& item : items.getItems())
        if (onPage(item->getId()))
            kept.push_back(item);
    data::LayoutItems::ConstraintMap constraints;
    for (const auto& entry : items.getConstraints())
        if (onPage(entry.first))
            constraints.push_back(entry);
    return std::make_shared<const data::LayoutItems>(std::move(kept), std::move(constraints),
                                                     std::make_shared<const std::vector<geometry::Rect>>());
}

} // namespace

ProductLayoutEditor::ProductLayoutEditor(data::ProductLayoutPtr productLayout, geometry::MeasurementUnit unit,
                                         data::LayoutItemsPtr items, float dpi)
    : myProductLayout(std::move(productLayout)), myMeasurementUnit(unit), myLayoutItems(std::move(items)), myDpi(dpi)
{
    const auto& pages = myProductLayout->layouts();
    if (pages.empty())
        throw tessel::internal::NoSuchElement("List is empty.");
    const internal::LayoutConfigurationFinder finder;
    std::vector<data::LayoutConfiguration> found;
    for (const auto& page : pages)
        found.push_back(finder.findConfigurationForLayout(*page, unit, dpi));
    const float commonVertical = found.front().getVerticalSpacing();
    const float commonHorizontal = found.front().getHorizontalSpacing();
    for (size_t i = 0; i < pages.size(); ++i) {
        data::LayoutConfiguration configuration = found[i];
        if (configuration.getHorizontalSpacing() == 0.0f || configuration.getVerticalSpacing() == 0.0f)
            configuration = data::LayoutConfiguration::Builder(configuration)
                                .setVerticalSpacing(commonVertical)
                                .setHorizontalSpacing(commonHorizontal)
                                .build();
        myPageControllers.push_back(std::make_unique<internal::LayoutNodeController>(
            *pages[i], data::LayoutDescription(itemsOfPage(*myLayoutItems, *pages[i]), configuration)));
    }
    for (const auto& page : myPageControllers)
        mySnappingControllers.push_back(std::make_unique<internal::LayoutSnappingController>(*page));
    auto root = std::make_shared<LayoutNode>(myProductLayout->id(), NodeType::LAYOUT, myProductLayout->width(),
                                             myProductLayout->height(), myProductLayout->x(), myProductLayout->y(), 0,
                                             0.0f, std::nullopt, true);
    for (const auto& page : myPageControllers)
        root->insert(page->rootPtr());
    mySpreadController = std::make_unique<internal::LayoutNodeController>(
        root, data::LayoutDescription(myLayoutItems, myPageControllers.front()->configuration()));
    std::vector<internal::LayoutNodeController*> pageControllers;
    for (const auto& page : myPageControllers)
        pageControllers.push_back(page.get());
    std::vector<const internal::LayoutSnappingController*> snapping;
    for (const auto& s : mySnappingControllers)
        snapping.push_back(s.get());
    mySpacerController = std::make_unique<internal::MultiLayoutSpacerController>(*mySpreadController, pageControllers,
                                                                                 snapping);
}

std::unique_ptr<ProductLayoutEditor> ProductLayoutEditor::create(data::ProductLayoutPtr productLayout,
                                                                 geometry::MeasurementUnit unit, float dpi)
{
    return createWithItems(std::move(productLayout), unit, data::LayoutItems::Builder().build(), dpi);
}

std::unique_ptr<ProductLayoutEditor> ProductLayoutEditor::createWithItems(data::ProductLayoutPtr productLayout,
                                                                          geometry::MeasurementUnit unit,
                                                                          data::LayoutItemsPtr items, float dpi)
{
    return std::make_unique<ProductLayoutEditor>(std::move(productLayout), unit, std::move(items), dpi);
}

std::vector<data::Spacer> ProductLayoutEditor::getSpacers(bool includeSurrounding)
{
    myIncludeSurroundingSpacers = includeSurrounding;
    std::vector<data::Spacer> result;
    for (const auto& spacer : mySpacerController->getSpacers(includeSurrounding))
        result.push_back(spacer->toSpacer());
    return result;
}

std::optional<data::Spacer> ProductLayoutEditor::getSpacerOfLayoutArea(const std::string& areaId,
                                                                       data::EdgePosition position) const
{
    const auto spacer = mySpacerController->getSpacerOfLayoutArea(areaId, position);
    if (!spacer)
        return std::nullopt;
    return spacer->toSpacer();
}

std::vector<data::SnapLine> ProductLayoutEditor::getSnapLines(data::Axis axis) const
{
    std::vector<data::SnapLine> lines;
    for (const auto& s : mySnappingControllers)
        for (auto& line : s->getSnapLines(axis))
            lines.push_back(std::move(line));
    return lines;
}

void ProductLayoutEditor::startTranslateSpacer(const std::string& id)
{
    mySpacerController->findSpacerById(id);
    for (const auto& spacer : mySpacerController->getAllSpacers())
        if (spacer->getId() == id) {
            mySpacerController->startTranslation(spacer);
            return;
        }
}

data::TranslateSpacerResult ProductLayoutEditor::translateSpacer(float offset)
{
    return mySpacerController->translateSpacer(offset);
}

std::vector<data::LayoutChangedEvent> ProductLayoutEditor::endTranslateSpacer()
{
    mySpacerController->getDragState().reset();
    return mySpacerController->detectSpacers();
}

void ProductLayoutEditor::setSnappingRadius(float radius)
{
    mySpacerController->setSnappingRadius(radius);
}

void ProductLayoutEditor::setMinimumAreaWidth(float width)
{
    mySpreadController->setMinimumAreaWidth(width);
}

void ProductLayoutEditor::setMinimumAreaHeight(float height)
{
    mySpreadController->setMinimumAreaHeight(height);
}

void ProductLayoutEditor::setMaximumSpacerSize(float size)
{
    const internal::LayoutConfigurationFinder finder;
    for (const auto& page : myPageControllers) {
        LayoutNode& root = page->root();
        const auto& current = page->configuration();
        page->setConfiguration(finder.find(root, current.getMeasurementUnit(), size, current.getDpi(),
                                           0.2f * root.getWidth(), 0.2f * root.getHeight()));
    }
    mySpacerController->detectSpacers();
}

std::vector<data::LayoutChangedEvent> ProductLayoutEditor::updateArea(const std::string& id, int32_t zIndex, float x,
                                                                      float y, float width, float height,
                                                                      float rotation)
{
    auto events = mySpreadController->updateArea(id, zIndex, x, y, width, height, rotation);
    for (auto& e : mySpacerController->detectSpacers())
        events.push_back(std::move(e));
    return events;
}

} // namespace tessel::layout::composition
