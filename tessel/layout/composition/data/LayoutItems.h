#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ids/MediaId.h"
#include "data/media/MediaItem.h"
#include "data/vision/VisionDescriptors.h"
#include "geometry/Rect.h"
#include "layout/composition/data/LayoutItem.h"
#include "layout/composition/data/LayoutItemConstraintBuilder.h"

namespace tessel::layout::composition::data {

// The items of one layout with their constraints and the zones to keep free.
// Equality is identity.
class TESSEL_EXPORT LayoutItems
{
public:
    using ConstraintMap = std::vector<std::pair<LayoutItemId, LayoutItemConstraintsPtr>>;
    class Builder;

    LayoutItems(std::vector<LayoutItemPtr> items, ConstraintMap constraints,
                std::shared_ptr<const std::vector<geometry::Rect>> exclusionZones);

    const std::vector<LayoutItemPtr>& getItems() const { return myItems; }
    // In the order the identifiers were first used.
    const ConstraintMap& getConstraints() const { return myConstraints; }
    LayoutItemConstraintsPtr constraintsOf(const LayoutItemId& id) const;
    const std::vector<geometry::Rect>& getExclusionZones() const { return *myExclusionZones; }
    std::string toString() const;

private:
    std::vector<LayoutItemPtr> myItems;
    ConstraintMap myConstraints;
    std::shared_ptr<const std::vector<geometry::Rect>> myExclusionZones;
};

using LayoutItemsPtr = std::shared_ptr<const LayoutItems>;

class TESSEL_EXPORT LayoutItems::Builder
{
public:
    Builder();

    Builder& add(LayoutItemPtr item);
    Builder& addEmptyItem(const std::string& id, bool isVisible);
    Builder& addTextbox(const std::string& id, float width, float height);
    Builder& addHeadline(const std::string& id, HeadlinePosition position, float height);
    Builder& addImageCaption(const std::string& id, const std::string& referenceId, ImageCaptionPosition position,
                             float width, float height);
    Builder& addImage(const std::string& id, const std::string& mediaId, float width, float height);
    Builder& addImage(const std::string& id, const std::string& mediaId,
                      std::shared_ptr<const tessel::data::VisionDescriptors> visionDescriptors, float width,
                      float height);
    Builder& addMediaItem(const std::string& id, const std::shared_ptr<const tessel::data::MediaItem>& mediaItem);
    Builder& addMediaItem(const std::shared_ptr<const tessel::data::MediaItem>& mediaItem);
    Builder& addExclusionZone(const geometry::Rect& zone);
    Builder& addExclusionZone(float left, float top, float width, float height);
    Builder& setPriority(const std::string& id, int32_t priority);
    Builder& setPriority(const tessel::data::MediaId& mediaId, int32_t priority);
    Builder& setPreferredSize(const std::string& id, float width, float height);
    Builder& setMinimumSize(const std::string& id, float width, float height);
    Builder& setMaximumSize(const std::string& id, float width, float height);
    Builder& setAspectRatio(const std::string& id, float ratio, bool isFixed);
    Builder& setAspectRatioAsFixed(const std::string& id, bool isFixed);
    Builder& setPosition(const std::string& id, LayoutPosition position);
    Builder& setFixedPosition(const std::string& id, float left, float top, float width, float height);
    Builder& setConstraints(const std::string& id, const LayoutItemConstraints& constraints);

    // Snapshots items and constraints; the exclusion zones stay shared with this builder.
    LayoutItemsPtr build() const;

    // The image item of a media item, as the book builder makes it too.
    static LayoutItemPtr imageItemOf(const std::string& id,
                                     const std::shared_ptr<const tessel::data::MediaItem>& mediaItem);

private:
    Builder& edit(const std::string& id, const std::function<void(LayoutItemConstraintBuilder&)>& change);

    std::vector<LayoutItemPtr> myItems;
    std::vector<std::pair<LayoutItemId, LayoutItemConstraintBuilder>> myConstraints;
    std::shared_ptr<std::vector<geometry::Rect>> myExclusionZones;
};

} // namespace tessel::layout::composition::data
