#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/LayoutChangeListener.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/editing/spacer/SingleLayoutSpacerController.h"

namespace tessel::layout::composition {

// Edits one generated page: its spacers and snap lines, the drag of one
// spacer at a time, the limits that apply while dragging, and the edited
// layout read back.
class TESSEL_EXPORT AutoLayoutEditor
{
public:
    AutoLayoutEditor(data::AutoLayoutPtr layout, data::LayoutDescription description);
    AutoLayoutEditor(data::AutoLayoutPtr layout, const data::LayoutConfiguration& configuration,
                     data::LayoutItemsPtr items);
    // The configuration is found from the layout's geometry.
    static std::unique_ptr<AutoLayoutEditor> createWithItems(data::AutoLayoutPtr layout, geometry::MeasurementUnit unit,
                                                             data::LayoutItemsPtr items, float dpi);
    static std::unique_ptr<AutoLayoutEditor> create(data::AutoLayoutPtr layout, geometry::MeasurementUnit unit,
                                                    float dpi);

    std::vector<data::Spacer> getSpacers(bool includeSurrounding);
    std::vector<data::Spacer> updateSpacers(bool includeSurrounding);
    std::optional<data::Spacer> getSpacerOfLayoutArea(const std::string& areaId, data::EdgePosition position) const;
    std::vector<data::Spacer> getSpacersOfLayoutArea(const std::string& areaId, bool includeSurrounding) const;
    std::vector<data::SnapLine> getSnapLines(data::Axis axis) const;
    void startTranslateSpacer(const std::string& id);
    data::TranslateSpacerResult translateSpacer(float offset);
    std::vector<data::LayoutChangedEvent> endTranslateSpacer();

    void setSnappingRadius(float radius);
    void setMinimumAreaWidth(float width);
    void setMinimumAreaHeight(float height);
    void setMaximumSpacerSize(float size);

    data::AutoLayoutPtr getModfiedLayout() const;
    const data::LayoutConfiguration& getLayoutConfiguration() const;
    const data::LayoutDescription& getLayoutDescription() const;
    std::vector<data::Placeholder> getPlaceholders() const;
    // An unknown id fails with InvalidArgument.
    bool isAreaSupported(const std::string& areaId) const;

    // Content operations; each returns the area events, then the spacer events.
    std::vector<data::LayoutChangedEvent> addArea(const std::string& id, data::LayoutAreaType type, int32_t zIndex,
                                                  float x, float y, float width, float height, float rotation);
    std::vector<data::LayoutChangedEvent> removeArea(const std::string& id);
    std::vector<data::LayoutChangedEvent> updateArea(const std::string& id, int32_t zIndex, float x, float y,
                                                     float width, float height, float rotation);
    std::vector<data::LayoutChangedEvent> addTextBox(const std::string& id, data::TextPosition position, float width,
                                                     float height);
    std::vector<data::LayoutChangedEvent> addTextBox(data::TextPosition position, float width, float height);
    std::vector<data::LayoutChangedEvent> addHeadline(const std::string& id, data::HeadlinePosition position,
                                                      float height);
    std::vector<data::LayoutChangedEvent> addHeadline(data::HeadlinePosition position, float height);
    std::vector<data::LayoutChangedEvent> removeHeadline(const std::string& id);
    std::vector<data::LayoutChangedEvent> addImageCaption(const std::string& imageId,
                                                          data::ImageCaptionPosition position, float captionHeight);
    std::vector<data::LayoutChangedEvent> changeImageCaption(const std::string& captionId,
                                                             data::ImageCaptionPosition position, float captionHeight);
    std::vector<data::LayoutChangedEvent> removeImageCaption(const std::string& captionId);

    // Gaps, margins and single sizes without a new composition.
    std::vector<data::LayoutChangedEvent> changeSpacing(float vertical, float horizontal);
    std::vector<data::LayoutChangedEvent> changeSpacing(float spacing);
    std::vector<data::LayoutChangedEvent> changeSpacingInPercent(float factor);
    std::vector<data::LayoutChangedEvent> changePadding(const data::Padding& padding);
    std::vector<data::LayoutChangedEvent> changePadding(float left, float top, float right, float bottom);
    std::vector<data::LayoutChangedEvent> changePadding(float padding);
    std::vector<data::LayoutChangedEvent> changeHeight(const std::string& id, float height);
    std::vector<data::LayoutChangedEvent> changeWidth(const std::string& id, float width);

    void setLayoutChangeListener(std::shared_ptr<data::LayoutChangeListener> listener);
    void removeLayoutChangeListener();

    const data::AutoLayoutPtr& getAutoLayout() const { return myAutoLayout; }
    bool isIncludeSurroundingSpacers() const { return myIncludeSurroundingSpacers; }

private:
    // Recomputes the spacers and appends their events, surrounding ones only when they are listed.
    void appendSpacerEvents(std::vector<data::LayoutChangedEvent>& events);
    std::vector<data::LayoutChangedEvent> notify(std::vector<data::LayoutChangedEvent> events);
    composition::node::LayoutNode& captionNode(const std::string& captionId) const;
    // The common frame of the spacing and padding operations.
    std::vector<data::LayoutChangedEvent>
    changeFrame(const std::function<void(const std::vector<composition::node::LayoutNode*>&)>& geometry,
                const std::function<void(data::LayoutConfiguration::Builder&)>& configuration);
    std::vector<data::LayoutChangedEvent> changeSize(const std::string& id, float size, bool height);

    data::AutoLayoutPtr myAutoLayout;
    std::unique_ptr<internal::LayoutNodeController> myNodeController;
    std::unique_ptr<internal::LayoutSnappingController> mySnappingController;
    std::unique_ptr<internal::SingleLayoutSpacerController> mySpacerController;
    std::shared_ptr<data::LayoutChangeListener> myLayoutChangeListener;
    bool myIncludeSurroundingSpacers = true;
};

} // namespace tessel::layout::composition
