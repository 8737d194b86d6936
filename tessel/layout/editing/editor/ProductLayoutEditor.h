#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/composition/data/ProductLayout.h"
#include "layout/editing/spacer/MultiLayoutSpacerController.h"

namespace tessel::layout::composition {

// Drags spacers across all pages of a spread at once: one node controller
// per page, the pages joined under a common root, the spacers of the whole
// spread found and moved together.
class TESSEL_EXPORT ProductLayoutEditor
{
public:
    // A product layout without pages fails with NoSuchElement.
    ProductLayoutEditor(data::ProductLayoutPtr productLayout, geometry::MeasurementUnit unit,
                        data::LayoutItemsPtr items, float dpi);
    static std::unique_ptr<ProductLayoutEditor> create(data::ProductLayoutPtr productLayout,
                                                       geometry::MeasurementUnit unit, float dpi);
    static std::unique_ptr<ProductLayoutEditor> createWithItems(data::ProductLayoutPtr productLayout,
                                                                geometry::MeasurementUnit unit,
                                                                data::LayoutItemsPtr items, float dpi);

    const data::LayoutItemsPtr& getLayoutItems() const { return myLayoutItems; }
    std::vector<data::Spacer> getSpacers(bool includeSurrounding);
    std::optional<data::Spacer> getSpacerOfLayoutArea(const std::string& areaId, data::EdgePosition position) const;
    // The lines of every page, page after page.
    std::vector<data::SnapLine> getSnapLines(data::Axis axis) const;
    void startTranslateSpacer(const std::string& id);
    data::TranslateSpacerResult translateSpacer(float offset);
    std::vector<data::LayoutChangedEvent> endTranslateSpacer();
    void setSnappingRadius(float radius);
    void setMinimumAreaWidth(float width);
    void setMinimumAreaHeight(float height);
    void setMaximumSpacerSize(float size);
    std::vector<data::LayoutChangedEvent> updateArea(const std::string& id, int32_t zIndex, float x, float y,
                                                     float width, float height, float rotation);

    const internal::LayoutNodeController& getSpreadController() const { return *mySpreadController; }
    const std::vector<std::unique_ptr<internal::LayoutNodeController>>& getPageControllers() const
    {
        return myPageControllers;
    }

private:
    data::ProductLayoutPtr myProductLayout;
    geometry::MeasurementUnit myMeasurementUnit;
    data::LayoutItemsPtr myLayoutItems;
    std::vector<std::unique_ptr<internal::LayoutNodeController>> myPageControllers;
    std::vector<std::unique_ptr<internal::LayoutSnappingController>> mySnappingControllers;
    std::unique_ptr<internal::LayoutNodeController> mySpreadController;
    std::unique_ptr<internal::MultiLayoutSpacerController> mySpacerController;
    float myDpi;
    bool myIncludeSurroundingSpacers = true;
};

} // namespace tessel::layout::composition
