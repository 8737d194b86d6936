#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/composition/data/TranslateSpacerResult.h"
#include "layout/editing/controller/ChangeLists.h"
#include "layout/editing/controller/LayoutNodeController.h"
#include "layout/editing/spacer/SpacerDetection.h"
#include "layout/editing/spacer/SpacerDragState.h"

namespace tessel::layout::composition::internal {

// Owns the spacers of an edited layout and the snap lines between edits, and
// carries the drag of one spacer at a time.
class TESSEL_EXPORT LayoutSpacerController
{
public:
    explicit LayoutSpacerController(LayoutNodeController& nodeController);
    virtual ~LayoutSpacerController();
    LayoutSpacerController(const LayoutSpacerController&) = delete;
    LayoutSpacerController& operator=(const LayoutSpacerController&) = delete;

    // Recomputes spacers and snap lines and returns the spacer changes.
    virtual std::vector<data::LayoutChangedEvent> detectSpacers() = 0;

    LayoutNodeController& getNodeController() const { return myNodeController; }
    const std::vector<node::spacer::SpacerPtr>& getAllSpacers() const { return mySpacers; }
    const std::vector<data::SnapLine>& getSnapLines() const { return mySnapLines; }
    SpacerDragState& getDragState() { return myDragState; }
    node::spacer::SpacerDetection& getDetection() { return myDetection; }
    const node::spacer::SpacerDetection& getDetection() const { return myDetection; }

    // Fails with InvalidArgument when no spacer has the id.
    node::spacer::SpacerInternal& findSpacerById(const std::string& id) const;
    // Spacers with more than one side or surrounding; inner ones only unless asked.
    std::vector<node::spacer::SpacerPtr> getSpacers(bool includeSurrounding) const;
    // The exported forms by id, without the side-count filter.
    SpacerSnapshot getSpacerMap(bool includeSurrounding) const;
    // The spacer on that side of the area (or of a group holding it).
    node::spacer::SpacerPtr getSpacerOfLayoutArea(const std::optional<std::string>& areaId,
                                                  data::EdgePosition position) const;
    std::vector<node::spacer::SpacerPtr> getSpacersOfArea(const std::optional<std::string>& areaId,
                                                          bool includeSurrounding) const;
    void resetMovedFlags();

    // Drag: start on a spacer, steps by a distance, each limited, snapped,
    // limited again after snapping and applied.
    void startTranslation(const node::spacer::SpacerPtr& spacer);
    data::TranslateSpacerResult translateSpacer(float distance);
    // Limits the working translation by the minimum sizes, the layout bounds
    // and the fixed aspect ratios of the bordering areas.
    void adaptTranslation(node::spacer::SpacerInternal& spacer, AdaptedTranslation& translation);
    void setSnappingRadius(float radius) { myDetection.setSnappingRadii(radius, radius); }
    static bool isSnapLineInRange(const node::spacer::SpacerInternal& spacer, const data::SnapLine& line, float from,
                                  float to);

protected:
    LayoutNodeController& myNodeController;
    std::vector<node::spacer::SpacerPtr> mySpacers;
    std::vector<data::SnapLine> mySnapLines;
    SpacerDragState myDragState;
    node::spacer::SpacerDetection myDetection;
};

} // namespace tessel::layout::composition::internal
