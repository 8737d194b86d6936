#include "layout/editing/editor/AutoLayoutEditor.h"

#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include <cmath>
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

#include "base/NoSuchElement.h"
#include "layout/composition/data/Spacer.h"
#include "layout/editing/scaling/LayoutNodeUtils.h"
#include "layout/editing/scaling/LayoutScaling.h"
#include "layout/editing/text/HeadlinePositioner.h"
#include "layout/editing/text/ImageCaptionPositioner.h"
#include "layout/editing/text/TextPositioner.h"

namespace tessel::layout::composition {

using composition::node::LayoutNodePtr;
using composition::node::NodeType;
using data::LayoutAreaState;
using data::LayoutAreaType;
using data::LayoutChangedEvent;

namespace {

NodeType nodeTypeOf(LayoutAreaType type)
{
    switch (type) {
    case LayoutAreaType::IMAGE_AREA:
        return NodeType::IMAGE;
    case LayoutAreaType::IMAGE_CAPTION:
        return NodeType::IMAGE_CAPTION;
    case LayoutAreaType::TEXT_AREA:
        return NodeType::TEXT;
    case LayoutAreaType::HEADLINE:
        return NodeType::HEADLINE;
    case LayoutAreaType::PLACEHOLDER:
        return NodeType::PLACEHOLDER;
    default:
        return NodeType::UNKNOWN;
    }
}

bool isSurroundingSpacer(const data::LayoutAreaPtr& area)
{
    const auto* spacer = dynamic_cast<const data::Spacer*>(area.get());
    return spacer && spacer->isSurrounding();
}

LayoutNodePtr sharedOf(LayoutNode& node)
{
    if (LayoutNode* parent = node.getParent())
        for (const auto& child : parent->getChildren())
            if (child.get() == &node)
                return child;
    return nullptr;
}

size_t countOfType(const std::vector<LayoutNode*>& nodes, NodeType type)
{
    size_t count = 0;
    for (const LayoutNode* n : nodes)
        count += n->getType() == type ? 1 : 0;
    return count;
}

} // namespace

void AutoLayoutEditor::appendSpacerEvents(std::vector<LayoutChangedEvent>& events)
{
    for (auto& e : mySpacerController->detectSpacers())
        if (myIncludeSurroundingSpacers || !(isSurroundingSpacer(e.getTo()) || isSurroundingSpacer(e.getFrom())))
            events.push_back(std::move(e));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::notify(std::vector<LayoutChangedEvent> events)
{
    if (myLayoutChangeListener)
        myLayoutChangeListener->onLayoutChanged(events);
    return events;
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addArea(const std::string& id, LayoutAreaType type, int32_t zIndex,
                                                          float x, float y, float width, float height, float rotation)
{
    const auto before = myNodeController->layoutAreasById();
    auto node = std::make_shared<LayoutNode>(id, nodeTypeOf(type), width, height, x, y, zIndex, rotation, std::nullopt,
                                             true);
    myNodeController->root().insert(node);
    myNodeController->update();
    auto events = internal::areaChanges(myNodeController->nodes(), before);
    appendSpacerEvents(events);
    return notify(std::move(events));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::removeArea(const std::string& id)
{
    const auto before = myNodeController->layoutAreasById();
    if (LayoutNode* node = myNodeController->root().findById(id))
        if (LayoutNode* parent = node->getParent())
            parent->remove(*node);
    myNodeController->update();
    myNodeController->refreshPlaceholders();
    auto events = internal::areaChanges(myNodeController->nodes(), before);
    appendSpacerEvents(events);
    return notify(std::move(events));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::updateArea(const std::string& id, int32_t zIndex, float x, float y,
                                                             float width, float height, float rotation)
{
    auto events = myNodeController->updateArea(id, zIndex, x, y, width, height, rotation);
    appendSpacerEvents(events);
    return notify(std::move(events));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addTextBox(const std::string& id, data::TextPosition position,
                                                             float width, float height)
{
    auto events = internal::node::text::TextPositioner(*myNodeController).addTextBox(id, position, width, height);
    appendSpacerEvents(events);
    return events;
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addTextBox(data::TextPosition position, float width, float height)
{
    const size_t count = countOfType(myNodeController->nodes(), NodeType::TEXT);
    return addTextBox("textbox_" + std::to_string(count), position, width, height);
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addHeadline(const std::string& id, data::HeadlinePosition position,
                                                              float height)
{
    const auto before = myNodeController->layoutAreasById();
    internal::node::text::HeadlinePositioner().placeHeadline(id, position, *myNodeController, height);
    myNodeController->update();
    auto events = myNodeController->leafChanges(before);
    appendSpacerEvents(events);
    return events;
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addHeadline(data::HeadlinePosition position, float height)
{
    const size_t count = countOfType(myNodeController->nodes(), NodeType::HEADLINE);
    return addHeadline("headline_" + std::to_string(count), position, height);
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::removeHeadline(const std::string& id)
{
    const auto before = myNodeController->layoutAreasById();
    const auto& configuration = myNodeController->configuration();
    const geometry::Rect frame = internal::LayoutNodeController::contentRect(configuration);
    const geometry::Rect bounds = myNodeController->contentBounds();
    const float spacing = configuration.getVerticalSpacing();
    LayoutNode* headline = myNodeController->root().findById(id);
    if (!headline)
        throw tessel::internal::NoSuchElement("the area with  id " + id + " is not part of this layout.");
    std::optional<data::HeadlinePosition> position;
    if (bounds.getTop() - 1.0f <= headline->getY() && headline->getY() <= bounds.getTop() + 1.0f)
        position = data::HeadlinePosition::ABOVE;
    else if (const float bottom = bounds.getTop() + bounds.getHeight(), end = headline->getY() + headline->getHeight();
             bottom - 1.0f <= end && end <= bottom + 1.0f)
        position = data::HeadlinePosition::BELOW;
    const float headlineHeight = headline->getHeight();
    myNodeController->root().remove(*headline);
    myNodeController->update();
    if (position) {
        const float start = *position == data::HeadlinePosition::ABOVE ? frame.getTop() + headlineHeight + spacing
                                                                        : frame.getTop();
        const float factor = frame.getHeight() / (frame.getHeight() - spacing - headlineHeight);
        const float bleedY = configuration.getSafetyPadding().getTop() >= 0 ? -configuration.getBleedMargin().getTop() : 0.0f;
        const internal::LayoutScaling scaling(*myNodeController);
        for (LayoutNode* a : myNodeController->nodes()) {
            a->translateBy(0.0f, bleedY - start);
            scaling.scaleVertically(*a, factor);
            a->translateBy(0.0f, frame.getTop());
        }
        myNodeController->update();
    }
    myNodeController->update();
    auto events = myNodeController->leafChanges(before);
    appendSpacerEvents(events);
    return events;
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::addImageCaption(const std::string& imageId,
                                                                  data::ImageCaptionPosition position,
                                                                  float captionHeight)
{
    LayoutNode* image = myNodeController->root().findById(imageId);
    if (!image)
        throw tessel::internal::NoSuchElement("the element with id " + imageId + " is not part of this layout.");
    const auto before = AutoLayoutMapper::toLayoutArea(*image);
    auto caption = std::make_shared<LayoutNode>(imageId + "_caption", NodeType::IMAGE_CAPTION, image->getWidth(),
                                                captionHeight, image->getX(), image->getY(), 0, 0.0f, std::nullopt, true);
    auto group = std::make_shared<LayoutNode>(imageId + "_group", NodeType::GROUP, image->getWidth(), image->getHeight(),
                                              image->getX(), image->getY(), 0, 0.0f, std::nullopt, true);
    LayoutNodePtr imagePtr = sharedOf(*image);
    if (LayoutNode* parent = image->getParent())
        parent->replaceChild(*image, group);
    group->insert(imagePtr);
    group->insert(caption);
    const auto& description = myNodeController->getDescription();
    internal::node::text::ImageCaptionPositioner().placeCaption(*imagePtr, *caption, position, captionHeight,
                                                                description.getConfiguration().getVerticalSpacing());
    modifier::ImageTransformer().modify(*imagePtr, description);
    std::vector<LayoutChangedEvent> events;
    events.emplace_back(before, AutoLayoutMapper::toLayoutArea(*imagePtr), LayoutAreaType::IMAGE_AREA,
                        LayoutAreaState::CHANGED);
    events.emplace_back(nullptr, AutoLayoutMapper::toLayoutArea(*caption), LayoutAreaType::IMAGE_CAPTION,
                        LayoutAreaState::ADDED);
    myNodeController->update();
    appendSpacerEvents(events);
    return notify(std::move(events));
}

LayoutNode& AutoLayoutEditor::captionNode(const std::string& captionId) const
{
    LayoutNode* caption = myNodeController->root().findById(captionId);
    if (!caption)
        throw tessel::internal::NoSuchElement("the text with id " + captionId + " is not part of this layout.");
    return *caption;
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeImageCaption(const std::string& captionId,
                                                                     data::ImageCaptionPosition position,
                                                                     float captionHeight)
{
    LayoutNode& caption = captionNode(captionId);
    LayoutNode& image = internal::node::LayoutNodeUtils::instance().referencedNode(caption);
    const auto imageBefore = AutoLayoutMapper::toLayoutArea(image);
    const auto captionBefore = AutoLayoutMapper::toLayoutArea(caption);
    const auto& description = myNodeController->getDescription();
    internal::node::text::ImageCaptionPositioner().placeCaption(image, caption, position, captionHeight,
                                                                description.getConfiguration().getVerticalSpacing());
    modifier::ImageTransformer().modify(image, description);
    std::vector<LayoutChangedEvent> events;
    const auto imageAfter = AutoLayoutMapper::toLayoutArea(image);
    if (!imageBefore->equals(*imageAfter))
        events.emplace_back(imageBefore, imageAfter, LayoutAreaType::IMAGE_AREA, LayoutAreaState::CHANGED);
    const auto captionAfter = AutoLayoutMapper::toLayoutArea(caption);
    if (!captionBefore->equals(*captionAfter))
        events.emplace_back(captionBefore, captionAfter, LayoutAreaType::IMAGE_CAPTION, LayoutAreaState::CHANGED);
    myNodeController->update();
    appendSpacerEvents(events);
    return notify(std::move(events));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::removeImageCaption(const std::string& captionId)
{
    LayoutNode& caption = captionNode(captionId);
    const auto captionBefore = AutoLayoutMapper::toLayoutArea(caption);
    LayoutNode& image = internal::node::LayoutNodeUtils::instance().referencedNode(caption);
    LayoutNode& group = *image.getParent();
    LayoutNode* outer = group.getParent();
    if (!outer)
        throw tessel::internal::InvalidArgument("Required value was null.");
    const auto imageBefore = AutoLayoutMapper::toLayoutArea(image);
    // Hold the group and the caption until the events are made.
    const LayoutNodePtr groupPtr = sharedOf(group);
    const LayoutNodePtr imagePtr = sharedOf(image);
    imagePtr->setX(group.getX());
    imagePtr->setY(group.getY());
    imagePtr->setWidth(group.getWidth());
    imagePtr->setHeight(group.getHeight());
    group.remove(*imagePtr);
    outer->replaceChild(group, imagePtr);
    modifier::ImageTransformer().modify(*imagePtr, myNodeController->getDescription());
    std::vector<LayoutChangedEvent> events;
    events.emplace_back(imageBefore, AutoLayoutMapper::toLayoutArea(*imagePtr), LayoutAreaType::IMAGE_AREA,
                        LayoutAreaState::CHANGED);
    events.emplace_back(captionBefore, nullptr, LayoutAreaType::IMAGE_CAPTION, LayoutAreaState::DELETED);
    myNodeController->update();
    appendSpacerEvents(events);
    return notify(std::move(events));
}

} // namespace tessel::layout::composition

#include "layout/editing/spacer/ResizePropagation.h"

namespace tessel::layout::composition {

using data::EdgePosition;
using data::LayoutChangedEvent;

namespace {

// Whether a side of the node lies within 1 of the padded frame.
struct Border
{
    const data::LayoutConfiguration& c;
    bool left(const LayoutNode& n) const
    {
        return std::fabs(n.getX() - (c.getCanvas().getLeft() + c.getPadding().getLeft())) <= 1.0f;
    }
    bool top(const LayoutNode& n) const
    {
        return std::fabs(n.getY() - (c.getCanvas().getTop() + c.getPadding().getTop())) <= 1.0f;
    }
    bool bottom(const LayoutNode& n) const
    {
        return std::fabs(n.getY() + n.getHeight() -
                         (c.getCanvas().getTop() + c.getCanvas().getHeight() - c.getPadding().getBottom())) <= 1.0f;
    }
    bool right(const LayoutNode& n) const
    {
        return std::fabs(n.getX() + n.getWidth() -
                         (c.getCanvas().getLeft() + c.getCanvas().getWidth() - c.getPadding().getRight())) <= 1.0f;
    }
};

} // namespace

std::vector<LayoutChangedEvent>
AutoLayoutEditor::changeFrame(const std::function<void(const std::vector<LayoutNode*>&)>& geometry,
                              const std::function<void(data::LayoutConfiguration::Builder&)>& configure)
{
    const std::vector<LayoutNode*> areas = myNodeController->root().collect(true, false);
    internal::AreaSnapshot before;
    for (LayoutNode* n : areas)
        before.emplace_back(n->getId(), AutoLayoutMapper::toLayoutArea(*n));
    internal::SpacerSnapshot spacersBefore;
    for (const auto& spacer : mySpacerController->getSpacers(myIncludeSurroundingSpacers))
        spacersBefore.emplace_back(spacer->getId(), std::make_shared<const data::Spacer>(spacer->toSpacer()));
    geometry(areas);
    myNodeController->updateConfiguration(configure);
    const modifier::ImageTransformer crops;
    for (LayoutNode* n : areas)
        crops.modify(*n, myNodeController->getDescription());
    auto events = internal::areaChanges(areas, before);
    for (auto& e : internal::spacerChanges(mySpacerController->getSpacers(myIncludeSurroundingSpacers), spacersBefore))
        events.push_back(std::move(e));
    return notify(std::move(events));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeSpacing(float vertical, float horizontal)
{
    const data::LayoutConfiguration current = myNodeController->configuration();
    const float dv = vertical - current.getVerticalSpacing();
    const float dh = horizontal - current.getHorizontalSpacing();
    return changeFrame(
        [&](const std::vector<LayoutNode*>&) {
            const Border border{current};
            for (const auto& child : myNodeController->root().getChildren()) {
                LayoutNode& n = *child;
                if (!border.left(n)) {
                    n.setX(n.getX() + dh / 2);
                    n.setWidth(n.getWidth() - dh / 2);
                }
                if (!border.top(n)) {
                    n.setY(n.getY() + dv / 2);
                    n.setHeight(n.getHeight() - dv / 2);
                }
                if (!border.bottom(n))
                    n.setHeight(n.getHeight() - dv / 2);
                if (!border.right(n))
                    n.setWidth(n.getWidth() - dh / 2);
            }
        },
        [&](data::LayoutConfiguration::Builder& b) { b.setVerticalSpacing(vertical).setHorizontalSpacing(horizontal); });
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeSpacing(float spacing)
{
    return changeSpacing(spacing, spacing);
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changePadding(const data::Padding& padding)
{
    const data::LayoutConfiguration current = myNodeController->configuration();
    const float dl = padding.getLeft() - current.getPadding().getLeft();
    const float dt = padding.getTop() - current.getPadding().getTop();
    const float dr = padding.getRight() - current.getPadding().getRight();
    const float db = padding.getBottom() - current.getPadding().getBottom();
    return changeFrame(
        [&](const std::vector<LayoutNode*>& areas) {
            const Border border{current};
            for (LayoutNode* n : areas) {
                // Each step keeps the opposite side in place, so testing all
                // four sides first gives the same answers as testing in turn.
                const bool left = border.left(*n), top = border.top(*n), bottom = border.bottom(*n),
                           right = border.right(*n);
                if (left) {
                    n->setX(n->getX() + dl);
                    n->setWidth(n->getWidth() - dl);
                }
                if (top) {
                    n->setY(n->getY() + dt);
                    n->setHeight(n->getHeight() - dt);
                }
                if (bottom)
                    n->setHeight(n->getHeight() - db);
                if (right)
                    n->setWidth(n->getWidth() - dr);
            }
        },
        [&](data::LayoutConfiguration::Builder& b) {
            b.setPadding(padding.getLeft(), padding.getTop(), padding.getRight(), padding.getBottom());
        });
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changePadding(float left, float top, float right, float bottom)
{
    return changePadding(data::Padding(left, top, right, bottom));
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changePadding(float padding)
{
    return changePadding(padding, padding, padding, padding);
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeSpacingInPercent(float factor)
{
    return changeFrame(
        [&](const std::vector<LayoutNode*>&) {
            for (const auto& spacer : mySpacerController->getSpacers(false)) {
                const bool vertical = spacer->getAxis() == data::Axis::VERTICAL;
                const float t = spacer->thickness();
                const float delta = t * factor - t;
                const float half = delta * 0.5f;
                for (auto* frame : {&spacer->getVisibleframe(), &spacer->getInnerFrame()}) {
                    if (vertical) {
                        frame->setLeft(frame->getLeft() - half);
                        frame->setWidth(frame->getWidth() + delta);
                    } else {
                        frame->setTop(frame->getTop() - half);
                        frame->setHeight(frame->getHeight() + delta);
                    }
                }
                const data::Axis along = vertical ? data::Axis::HORIZONTAL : data::Axis::VERTICAL;
                for (const auto& side : spacer->getEdges()) {
                    const bool after = side.getPosition() == EdgePosition::LEFT || side.getPosition() == EdgePosition::TOP;
                    side.getBox()->resize(along, after ? internal::node::edges::ResizeChanges{half, 0.0f}
                                                       : internal::node::edges::ResizeChanges{0.0f, -half});
                }
                internal::ResizePropagation::translate(*spacer, half);
            }
        },
        [&](data::LayoutConfiguration::Builder& b) {
            const auto& c = myNodeController->configuration();
            b.setVerticalSpacing(c.getVerticalSpacing() * factor).setHorizontalSpacing(c.getHorizontalSpacing() * factor);
        });
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeSize(const std::string& id, float size, bool height)
{
    LayoutNode* node = myNodeController->root().findById(id);
    if (!node)
        throw tessel::internal::NoSuchElement("the element with id " + id + " is not part of this layout.");
    const float current = height ? node->getHeight() : node->getWidth();
    if (current == size)
        return {};
    const EdgePosition first = height ? EdgePosition::TOP : EdgePosition::LEFT;
    const EdgePosition second = height ? EdgePosition::BOTTOM : EdgePosition::RIGHT;
    auto drag = [&](const internal::node::spacer::SpacerPtr& spacer, float distance) {
        mySpacerController->startTranslation(spacer);
        auto events = mySpacerController->translateSpacer(distance).getChanges();
        mySpacerController->getDragState().reset();
        mySpacerController->detectSpacers();
        return notify(std::move(events));
    };
    const auto leading = mySpacerController->getSpacerOfLayoutArea(id, first);
    if (leading && !leading->isSurrounding())
        return drag(leading, current - size);
    if (const auto trailing = mySpacerController->getSpacerOfLayoutArea(id, second))
        return drag(trailing, size - current);
    throw tessel::internal::InvalidState("Can't expand area.");
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeHeight(const std::string& id, float height)
{
    return changeSize(id, height, true);
}

std::vector<LayoutChangedEvent> AutoLayoutEditor::changeWidth(const std::string& id, float width)
{
    return changeSize(id, width, false);
}

} // namespace tessel::layout::composition
