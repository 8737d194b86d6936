#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "layout/composition/autolayout/AutoBookLayoutBuilder.h"
#include "layout/composition/autolayout/AutoLayoutCreator.h"
#include "layout/composition/autolayout/ProductLayoutCreator.h"
#include "layout/composition/data/ImageArea.h"
#include "layout/composition/data/LayoutItemId.h"
#include "layout/editing/editor/AutoLayoutEditor.h"

// The layout operations the host calls through the exported function table.
// The capturing ones never let an error through: the result is absent and
// the error waits in the engine's error slots (exhausted memory included, so
// that no exception crosses into the host).
namespace tessel::layout::composition {

TESSEL_EXPORT data::AutoLayoutPtr createAutoLayoutSafety(const AutoLayoutCreator& creator,
                                                         const data::LayoutDescription& description);
TESSEL_EXPORT std::optional<data::AutoLayoutVariants>
createAutoLayoutVariantsSafety(const AutoLayoutCreator& creator, int32_t maxVariants,
                               const data::LayoutDescription& description);
TESSEL_EXPORT data::ProductLayoutPtr createProductLayoutSafety(const ProductLayoutCreator& creator,
                                                               const data::ProductLayoutDescription& description);

// The editor of a finished layout; its configuration is found from the layout.
TESSEL_EXPORT std::shared_ptr<AutoLayoutEditor> createAutoLayoutEditorSafety(const data::AutoLayoutPtr& layout,
                                                                             geometry::MeasurementUnit measurementUnit,
                                                                             float dpi);
TESSEL_EXPORT std::shared_ptr<AutoLayoutEditor>
createAutoLayoutEditorWithItemsSafety(const data::AutoLayoutPtr& layout, geometry::MeasurementUnit measurementUnit,
                                      const data::LayoutItemsPtr& items, float dpi);
TESSEL_EXPORT std::optional<std::vector<data::SnapLine>> getSnapLinesSafety(const AutoLayoutEditor& editor,
                                                                            data::Axis axis);
// Absent without a spacer on that edge too; then no failure is stored.
TESSEL_EXPORT std::optional<data::Spacer> getSpacerOfLayoutAreaSafety(const AutoLayoutEditor& editor,
                                                                      const std::string& areaId,
                                                                      data::EdgePosition edge);
TESSEL_EXPORT std::optional<std::vector<data::Spacer>> getSpacersSafety(AutoLayoutEditor& editor,
                                                                        bool includeSurrounding);
TESSEL_EXPORT std::optional<data::TranslateSpacerResult> translateSpacerSafety(AutoLayoutEditor& editor,
                                                                               float distance);

// Block entries: errors leave through the call.
TESSEL_EXPORT data::AutoBookLayout autoBookLayout(int32_t countOfPages, const data::LayoutConfiguration& configuration,
                                                  const curation::CuratedMediaItemList& curatedItems,
                                                  const AutoBookLayoutBuilder::Priorities& priorities);
TESSEL_EXPORT data::AutoLayoutPtr autoLayout(const std::function<void(data::LayoutDescription::Builder&)>& block);
TESSEL_EXPORT data::AutoLayoutVariants
autoLayoutVariants(int32_t maxVariants, const std::function<void(data::LayoutDescription::Builder&)>& block);

// Factories for the host.
TESSEL_EXPORT data::AutoLayoutPtr makeAutoLayout(const std::string& id, std::vector<data::LayoutAreaPtr> elements,
                                                 int32_t zIndex, bool constraintsComplied, float x, float y,
                                                 float width, float height, float rotation);
TESSEL_EXPORT std::shared_ptr<const data::ImageArea>
makeImageArea(const std::string& id, const std::string& mediaId, int32_t zIndex,
              std::optional<crop::data::Transformation> transformation, float x, float y, float width, float height,
              float rotation);

// The first object's own equality.
TESSEL_EXPORT bool areEqual(const data::LayoutArea& first, const data::LayoutArea& second);
TESSEL_EXPORT bool areEqual(const data::LayoutItemId& first, const data::LayoutItemId& second);

} // namespace tessel::layout::composition
