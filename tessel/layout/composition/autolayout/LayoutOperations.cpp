#include "layout/composition/autolayout/LayoutOperations.h"

#include "base/SafeOperations.h"

namespace tessel::layout::composition {

namespace {

// runSafely lets exhausted memory through as fatal; at the border to the host
// that would end the program, so it is stored like any other failure.
template <typename Operation>
auto capture(Operation&& operation)
{
    using Result = decltype(tessel::internal::runSafely(operation));
    try {
        return tessel::internal::runSafely(operation);
    } catch (const std::bad_alloc& exhausted) {
        tessel::internal::storeFailure("OutOfMemoryError", std::string(exhausted.what()),
                                       tessel::internal::Failure::currentStackTrace());
        return Result();
    }
}

} // namespace

data::AutoLayoutPtr createAutoLayoutSafety(const AutoLayoutCreator& creator, const data::LayoutDescription& description)
{
    return capture([&] { return creator.createAutoLayout(description); });
}

std::optional<data::AutoLayoutVariants> createAutoLayoutVariantsSafety(const AutoLayoutCreator& creator,
                                                                       int32_t maxVariants,
                                                                       const data::LayoutDescription& description)
{
    return capture([&] { return creator.createAutoLayoutVariants(maxVariants, description); });
}

data::ProductLayoutPtr createProductLayoutSafety(const ProductLayoutCreator& creator,
                                                 const data::ProductLayoutDescription& description)
{
    return capture([&] { return creator.createProductLayout(description); });
}

std::shared_ptr<AutoLayoutEditor> createAutoLayoutEditorSafety(const data::AutoLayoutPtr& layout,
                                                               geometry::MeasurementUnit measurementUnit, float dpi)
{
    return capture([&] { return std::shared_ptr<AutoLayoutEditor>(AutoLayoutEditor::create(layout, measurementUnit, dpi)); });
}

std::shared_ptr<AutoLayoutEditor> createAutoLayoutEditorWithItemsSafety(const data::AutoLayoutPtr& layout,
                                                                        geometry::MeasurementUnit measurementUnit,
                                                                        const data::LayoutItemsPtr& items, float dpi)
{
    return capture([&] {
        return std::shared_ptr<AutoLayoutEditor>(AutoLayoutEditor::createWithItems(layout, measurementUnit, items, dpi));
    });
}

std::optional<std::vector<data::SnapLine>> getSnapLinesSafety(const AutoLayoutEditor& editor, data::Axis axis)
{
    return capture([&] { return editor.getSnapLines(axis); });
}

std::optional<data::Spacer> getSpacerOfLayoutAreaSafety(const AutoLayoutEditor& editor, const std::string& areaId,
                                                        data::EdgePosition edge)
{
    auto found = capture([&] { return editor.getSpacerOfLayoutArea(areaId, edge); });
    return found ? *found : std::nullopt;
}

std::optional<std::vector<data::Spacer>> getSpacersSafety(AutoLayoutEditor& editor, bool includeSurrounding)
{
    return capture([&] { return editor.getSpacers(includeSurrounding); });
}

std::optional<data::TranslateSpacerResult> translateSpacerSafety(AutoLayoutEditor& editor, float distance)
{
    return capture([&] { return editor.translateSpacer(distance); });
}

data::AutoBookLayout autoBookLayout(int32_t countOfPages, const data::LayoutConfiguration& configuration,
                                    const curation::CuratedMediaItemList& curatedItems,
                                    const AutoBookLayoutBuilder::Priorities& priorities)
{
    return AutoBookLayoutBuilder(countOfPages, configuration, curatedItems, priorities).build();
}

data::AutoLayoutPtr autoLayout(const std::function<void(data::LayoutDescription::Builder&)>& block)
{
    return AutoLayoutCreator().createAutoLayout(block);
}

data::AutoLayoutVariants autoLayoutVariants(int32_t maxVariants,
                                            const std::function<void(data::LayoutDescription::Builder&)>& block)
{
    return AutoLayoutCreator().createAutoLayoutVariants(maxVariants, block);
}

data::AutoLayoutPtr makeAutoLayout(const std::string& id, std::vector<data::LayoutAreaPtr> elements, int32_t zIndex,
                                   bool constraintsComplied, float x, float y, float width, float height,
                                   float rotation)
{
    return std::make_shared<data::AutoLayout>(id, std::move(elements), std::nullopt, x, y, width, height, zIndex,
                                              rotation, constraintsComplied);
}

std::shared_ptr<const data::ImageArea> makeImageArea(const std::string& id, const std::string& mediaId, int32_t zIndex,
                                                     std::optional<crop::data::Transformation> transformation, float x,
                                                     float y, float width, float height, float rotation)
{
    return std::make_shared<data::ImageArea>(id, mediaId, std::move(transformation), nullptr, x, y, width, height,
                                             zIndex, rotation, true);
}

bool areEqual(const data::LayoutArea& first, const data::LayoutArea& second)
{
    return first.equals(second);
}

bool areEqual(const data::LayoutItemId& first, const data::LayoutItemId& second)
{
    return first == second;
}

} // namespace tessel::layout::composition
