#include "layout/editing/entries/ProductEditorEntries.h"

#include "base/SafeOperations.h"

namespace tessel::layout::composition {

using tessel::internal::runSafely;

std::shared_ptr<ProductLayoutEditor> createProductLayoutEditor(data::ProductLayoutPtr productLayout,
                                                               geometry::MeasurementUnit unit, float dpi)
{
    return runSafely([&]() -> std::shared_ptr<ProductLayoutEditor> {
        return ProductLayoutEditor::create(productLayout, unit, dpi);
    });
}

std::optional<std::vector<data::Spacer>> getSpacersSafety(ProductLayoutEditor& editor, bool includeSurrounding)
{
    return runSafely([&] { return editor.getSpacers(includeSurrounding); });
}

std::optional<data::Spacer> getSpacerOfLayoutAreaSafety(const ProductLayoutEditor& editor, const std::string& areaId,
                                                        data::EdgePosition position)
{
    auto result = runSafely([&] { return editor.getSpacerOfLayoutArea(areaId, position); });
    return result ? *result : std::nullopt;
}

std::optional<std::vector<data::SnapLine>> getSnapLinesSafety(const ProductLayoutEditor& editor, data::Axis axis)
{
    return runSafely([&] { return editor.getSnapLines(axis); });
}

std::optional<data::TranslateSpacerResult> translateSpacerSafety(ProductLayoutEditor& editor, float offset)
{
    return runSafely([&] { return editor.translateSpacer(offset); });
}

} // namespace tessel::layout::composition
