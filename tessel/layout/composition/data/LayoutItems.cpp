#include "layout/composition/data/LayoutItems.h"

#include "curation/CuratedMediaItem.h"
#include "data/media/MediaItemFunctions.h"
#include "data/media/VisionedMediaItem.h"
#include "layout/composition/data/EmptyItem.h"
#include "layout/composition/data/HeadlineItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/data/TextItem.h"

namespace tessel::layout::composition::data {

using namespace composition::item;

LayoutItems::LayoutItems(std::vector<LayoutItemPtr> items, ConstraintMap constraints,
                         std::shared_ptr<const std::vector<geometry::Rect>> exclusionZones)
    : myItems(std::move(items)), myConstraints(std::move(constraints)), myExclusionZones(std::move(exclusionZones))
{
}

LayoutItemConstraintsPtr LayoutItems::constraintsOf(const LayoutItemId& id) const
{
    for (const auto& [key, value] : myConstraints)
        if (key == id)
            return value;
    return nullptr;
}

std::string LayoutItems::toString() const
{
    std::string items, constraints, zones;
    for (const auto& i : myItems)
        items += (items.empty() ? "" : ", ") + i->toString();
    for (const auto& [key, value] : myConstraints)
        constraints += (constraints.empty() ? "" : ", ") + key.toString() + "=" + value->toString();
    for (const auto& z : *myExclusionZones)
        zones += (zones.empty() ? "" : ", ") + z.toString();
    return "LayoutItems(items=[" + items + "], constraints={" + constraints + "}, exclusionZones=[" + zones + "])";
}

LayoutItems::Builder::Builder() : myExclusionZones(std::make_shared<std::vector<geometry::Rect>>()) {}

LayoutItems::Builder& LayoutItems::Builder::edit(const std::string& id,
                                                 const std::function<void(LayoutItemConstraintBuilder&)>& change)
{
    LayoutItemId key(id);
    for (auto& [k, builder] : myConstraints)
        if (k == key) {
            change(builder);
            return *this;
        }
    myConstraints.emplace_back(key, LayoutItemConstraintBuilder(key));
    change(myConstraints.back().second);
    return *this;
}

LayoutItems::Builder& LayoutItems::Builder::add(LayoutItemPtr item)
{
    const std::string id = item->getId().getValue();
    myItems.push_back(std::move(item));
    return edit(id, [](LayoutItemConstraintBuilder&) {});
}

LayoutItems::Builder& LayoutItems::Builder::addEmptyItem(const std::string& id, bool isVisible)
{
    return add(std::make_shared<EmptyItem>(LayoutItemId(id), isVisible));
}

LayoutItems::Builder& LayoutItems::Builder::addTextbox(const std::string& id, float width, float height)
{
    add(std::make_shared<TextItem>(LayoutItemId(id)));
    return edit(id, [&](LayoutItemConstraintBuilder& b) {
        b.preferredWidth(width).preferredHeight(height).minimumWidth(width).minimumHeight(height);
    });
}

LayoutItems::Builder& LayoutItems::Builder::addHeadline(const std::string& id, HeadlinePosition position, float height)
{
    return add(std::make_shared<HeadlineItem>(LayoutItemId(id), position, height));
}

LayoutItems::Builder& LayoutItems::Builder::addImageCaption(const std::string& id, const std::string& referenceId,
                                                            ImageCaptionPosition position, float width, float height)
{
    LayoutItemId reference(referenceId);
    add(std::make_shared<ImageCaptionItem>(LayoutItemId(id), reference, position, height));
    auto minimum = [&](LayoutItemConstraintBuilder& b) { b.minimumWidth(width).minimumHeight(height); };
    edit(id, minimum);
    return edit(referenceId, minimum);
}

LayoutItems::Builder& LayoutItems::Builder::addImage(const std::string& id, const std::string& mediaId, float width,
                                                     float height)
{
    return addImage(id, mediaId, nullptr, width, height);
}

LayoutItems::Builder& LayoutItems::Builder::addImage(
    const std::string& id, const std::string& mediaId,
    std::shared_ptr<const tessel::data::VisionDescriptors> visionDescriptors, float width, float height)
{
    LayoutItemId itemId(id);
    tessel::data::MediaId media(mediaId);
    return add(std::make_shared<ImageItem>(itemId, media, std::move(visionDescriptors), width, height));
}

LayoutItemPtr LayoutItems::Builder::imageItemOf(const std::string& id,
                                                const std::shared_ptr<const tessel::data::MediaItem>& mediaItem)
{
    std::shared_ptr<const tessel::data::VisionDescriptors> vision;
    if (auto curated = std::dynamic_pointer_cast<const curation::CuratedMediaItem>(mediaItem)) {
        if (curated->saliencyMap())
            vision = curated;
    } else if (auto visioned = std::dynamic_pointer_cast<const tessel::data::VisionedMediaItem>(mediaItem)) {
        vision = visioned;
    }
    return std::make_shared<ImageItem>(LayoutItemId(id), mediaItem->id(), vision,
                                       static_cast<float>(tessel::data::effectiveWidth(*mediaItem)),
                                       static_cast<float>(tessel::data::effectiveHeight(*mediaItem)));
}

LayoutItems::Builder& LayoutItems::Builder::addMediaItem(const std::string& id,
                                                         const std::shared_ptr<const tessel::data::MediaItem>& item)
{
    return add(imageItemOf(id, item));
}

LayoutItems::Builder& LayoutItems::Builder::addMediaItem(const std::shared_ptr<const tessel::data::MediaItem>& item)
{
    // The media item's own id when free, else the first free "<id>_<n>" (n from 1), so that a
    // suffixed id already present is never given out twice.
    const std::string& m = item->id().value();
    auto taken = [&](const std::string& id) {
        for (const auto& existing : myItems)
            if (existing->getId().getValue() == id)
                return true;
        return false;
    };
    std::string id = m;
    for (size_t n = 1; taken(id); ++n)
        id = m + "_" + std::to_string(n);
    return addMediaItem(id, item);
}

LayoutItems::Builder& LayoutItems::Builder::addExclusionZone(const geometry::Rect& zone)
{
    myExclusionZones->push_back(zone);
    return *this;
}

LayoutItems::Builder& LayoutItems::Builder::addExclusionZone(float left, float top, float width, float height)
{
    return addExclusionZone(geometry::Rect(left, top, width, height));
}

LayoutItems::Builder& LayoutItems::Builder::setPriority(const std::string& id, int32_t priority)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.priority(priority); });
}

LayoutItems::Builder& LayoutItems::Builder::setPriority(const tessel::data::MediaId& mediaId, int32_t priority)
{
    return setPriority(mediaId.value(), priority);
}

LayoutItems::Builder& LayoutItems::Builder::setPreferredSize(const std::string& id, float width, float height)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.preferredWidth(width).preferredHeight(height); });
}

LayoutItems::Builder& LayoutItems::Builder::setMinimumSize(const std::string& id, float width, float height)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.minimumWidth(width).minimumHeight(height); });
}

LayoutItems::Builder& LayoutItems::Builder::setMaximumSize(const std::string& id, float width, float height)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.maximumWidth(width).maximumHeight(height); });
}

LayoutItems::Builder& LayoutItems::Builder::setAspectRatio(const std::string& id, float ratio, bool isFixed)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) {
        b.aspectRatio(ratio);
        b.myIsFixedAspectRatio = isFixed;
    });
}

LayoutItems::Builder& LayoutItems::Builder::setAspectRatioAsFixed(const std::string& id, bool isFixed)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.myIsFixedAspectRatio = isFixed; });
}

LayoutItems::Builder& LayoutItems::Builder::setPosition(const std::string& id, LayoutPosition position)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.position(position); });
}

LayoutItems::Builder& LayoutItems::Builder::setFixedPosition(const std::string& id, float left, float top, float width,
                                                             float height)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b.fixedPosition(geometry::Rect(left, top, width, height)); });
}

LayoutItems::Builder& LayoutItems::Builder::setConstraints(const std::string& id,
                                                           const LayoutItemConstraints& constraints)
{
    return edit(id, [&](LayoutItemConstraintBuilder& b) { b = LayoutItemConstraintBuilder(constraints); });
}

LayoutItemsPtr LayoutItems::Builder::build() const
{
    ConstraintMap constraints;
    constraints.reserve(myConstraints.size());
    for (const auto& [key, builder] : myConstraints)
        constraints.emplace_back(key, builder.build());
    return std::make_shared<LayoutItems>(myItems, std::move(constraints), myExclusionZones);
}

} // namespace tessel::layout::composition::data
