#include "layout/editing/editor/AutoLayoutEditor.h"

#include "base/InvalidArgument.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/finder/LayoutConfigurationFinder.h"

namespace tessel::layout::composition {

using composition::node::LayoutNode;

AutoLayoutEditor::AutoLayoutEditor(data::AutoLayoutPtr layout, data::LayoutDescription description)
    : myAutoLayout(std::move(layout))
{
    myNodeController = std::make_unique<internal::LayoutNodeController>(*myAutoLayout, std::move(description));
    mySnappingController = std::make_unique<internal::LayoutSnappingController>(*myNodeController);
    mySpacerController = std::make_unique<internal::SingleLayoutSpacerController>(*myNodeController, *mySnappingController);
}

AutoLayoutEditor::AutoLayoutEditor(data::AutoLayoutPtr layout, const data::LayoutConfiguration& configuration,
                                   data::LayoutItemsPtr items)
    : AutoLayoutEditor(std::move(layout), data::LayoutDescription(std::move(items), configuration))
{
}

std::unique_ptr<AutoLayoutEditor> AutoLayoutEditor::createWithItems(data::AutoLayoutPtr layout,
                                                                     geometry::MeasurementUnit unit,
                                                                     data::LayoutItemsPtr items, float dpi)
{
    const auto root = AutoLayoutMapper().toLayoutNode(*layout);
    const auto configuration = internal::LayoutConfigurationFinder().find(
        *root, unit, std::nullopt, dpi, 0.2f * layout->width(), 0.2f * layout->height());
    return std::make_unique<AutoLayoutEditor>(std::move(layout), configuration, std::move(items));
}

std::unique_ptr<AutoLayoutEditor> AutoLayoutEditor::create(data::AutoLayoutPtr layout, geometry::MeasurementUnit unit,
                                                           float dpi)
{
    return createWithItems(std::move(layout), unit, data::LayoutItems::Builder().build(), dpi);
}

std::vector<data::Spacer> AutoLayoutEditor::getSpacers(bool includeSurrounding)
{
    myIncludeSurroundingSpacers = includeSurrounding;
    std::vector<data::Spacer> result;
    for (const auto& spacer : mySpacerController->getSpacers(includeSurrounding))
        result.push_back(spacer->toSpacer());
    return result;
}

std::vector<data::Spacer> AutoLayoutEditor::updateSpacers(bool includeSurrounding)
{
    myIncludeSurroundingSpacers = includeSurrounding;
    mySpacerController->detectSpacers();
    return getSpacers(includeSurrounding);
}

std::optional<data::Spacer> AutoLayoutEditor::getSpacerOfLayoutArea(const std::string& areaId,
                                                                    data::EdgePosition position) const
{
    const auto spacer = mySpacerController->getSpacerOfLayoutArea(areaId, position);
    if (!spacer)
        return std::nullopt;
    return spacer->toSpacer();
}

std::vector<data::Spacer> AutoLayoutEditor::getSpacersOfLayoutArea(const std::string& areaId,
                                                                   bool includeSurrounding) const
{
    std::vector<data::Spacer> result;
    for (const auto& spacer : mySpacerController->getSpacersOfArea(areaId, includeSurrounding))
        result.push_back(spacer->toSpacer());
    return result;
}

std::vector<data::SnapLine> AutoLayoutEditor::getSnapLines(data::Axis axis) const
{
    return mySnappingController->getSnapLines(axis);
}

void AutoLayoutEditor::startTranslateSpacer(const std::string& id)
{
    mySpacerController->findSpacerById(id);
    for (const auto& spacer : mySpacerController->getAllSpacers())
        if (spacer->getId() == id) {
            mySpacerController->startTranslation(spacer);
            return;
        }
}

data::TranslateSpacerResult AutoLayoutEditor::translateSpacer(float offset)
{
    return mySpacerController->translateSpacer(offset);
}

std::vector<data::LayoutChangedEvent> AutoLayoutEditor::endTranslateSpacer()
{
    mySpacerController->getDragState().reset();
    return mySpacerController->detectSpacers();
}

void AutoLayoutEditor::setSnappingRadius(float radius)
{
    mySpacerController->setSnappingRadius(radius);
}

void AutoLayoutEditor::setMinimumAreaWidth(float width)
{
    myNodeController->setMinimumAreaWidth(width);
}

void AutoLayoutEditor::setMinimumAreaHeight(float height)
{
    myNodeController->setMinimumAreaHeight(height);
}

void AutoLayoutEditor::setMaximumSpacerSize(float size)
{
    LayoutNode& root = myNodeController->root();
    const auto& current = myNodeController->configuration();
    const auto found = internal::LayoutConfigurationFinder().find(root, current.getMeasurementUnit(), size,
                                                                  current.getDpi(), 0.2f * root.getWidth(),
                                                                  0.2f * root.getHeight());
    myNodeController->setConfiguration(found);
    mySpacerController->detectSpacers();
}

data::AutoLayoutPtr AutoLayoutEditor::getModfiedLayout() const
{
    return AutoLayoutMapper().toAutoLayout(myNodeController->root());
}

const data::LayoutConfiguration& AutoLayoutEditor::getLayoutConfiguration() const
{
    return myNodeController->configuration();
}

const data::LayoutDescription& AutoLayoutEditor::getLayoutDescription() const
{
    return myNodeController->getDescription();
}

std::vector<data::Placeholder> AutoLayoutEditor::getPlaceholders() const
{
    std::vector<data::Placeholder> result;
    for (const auto& box : myNodeController->placeholders())
        result.emplace_back(box->getId(), box->getX(), box->getY(), box->getWidth(), box->getHeight(), 0.0f, 0, true);
    return result;
}

bool AutoLayoutEditor::isAreaSupported(const std::string& areaId) const
{
    const LayoutNode* node = myNodeController->root().findById(areaId);
    if (!node)
        throw tessel::internal::InvalidArgument("Required value was null.");
    return node->hasTesselSupport();
}

void AutoLayoutEditor::setLayoutChangeListener(std::shared_ptr<data::LayoutChangeListener> listener)
{
    myLayoutChangeListener = std::move(listener);
}

void AutoLayoutEditor::removeLayoutChangeListener()
{
    myLayoutChangeListener.reset();
}

} // namespace tessel::layout::composition
