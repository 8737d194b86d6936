#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/editing/editor/ProductLayoutEditor.h"

// The product editor's operations for the host: each runs under the engine's
// error capture and gives nothing when it failed.
namespace tessel::layout::composition {

TESSEL_EXPORT std::shared_ptr<ProductLayoutEditor> createProductLayoutEditor(data::ProductLayoutPtr productLayout,
                                                                             geometry::MeasurementUnit unit, float dpi);
TESSEL_EXPORT std::optional<std::vector<data::Spacer>> getSpacersSafety(ProductLayoutEditor& editor,
                                                                        bool includeSurrounding);
TESSEL_EXPORT std::optional<data::Spacer> getSpacerOfLayoutAreaSafety(const ProductLayoutEditor& editor,
                                                                      const std::string& areaId,
                                                                      data::EdgePosition position);
TESSEL_EXPORT std::optional<std::vector<data::SnapLine>> getSnapLinesSafety(const ProductLayoutEditor& editor,
                                                                            data::Axis axis);
TESSEL_EXPORT std::optional<data::TranslateSpacerResult> translateSpacerSafety(ProductLayoutEditor& editor,
                                                                               float offset);

} // namespace tessel::layout::composition
