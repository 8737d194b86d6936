#include "layout/composition/modifier/SafetyPaddingValidator.h"

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::modifier {

using node::LayoutNode;
using node::NodeType;

void SafetyPaddingValidator::modify(LayoutNode& root, const data::LayoutDescription& description) const
{
    const auto& canvas = description.getConfiguration().getCanvas();
    const auto& safety = description.getConfiguration().getSafetyPadding();
    const float safeLeft = canvas.getLeft() + safety.getLeft();
    const float safeRight = canvas.getLeft() + canvas.getWidth() - safety.getRight();
    const float safeTop = canvas.getTop() + safety.getTop();
    const float safeBottom = canvas.getTop() + canvas.getHeight() - safety.getBottom();

    for (LayoutNode* n : root.collect(true, false)) {
        const NodeType type = n->getType();
        if (type != NodeType::TEXT && type != NodeType::IMAGE_CAPTION && type != NodeType::HEADLINE)
            continue;
        if (n->getX() < safeLeft) {
            const float d = safeLeft - n->getX();
            n->translateBy(d, 0.0f);
            if (n->getWidth() - d > 0.0f)
                n->resizeWidth(n->getWidth() - d);
        }
        if (n->getX() + n->getWidth() > safeRight) {
            if (safeRight - n->getX() <= 0.0f)
                n->translateBy(safeRight - (n->getX() + n->getWidth()), 0.0f);
            else
                n->setWidth(safeRight - n->getX());
        }
        if (n->getY() < safeTop) {
            const float d = safeTop - n->getY();
            n->translateBy(0.0f, d);
            if (n->getHeight() - d > 0.0f)
                n->resizeHeight(n->getHeight() - d);
        }
        if (n->getY() + n->getHeight() > safeBottom) {
            if (safeBottom - n->getY() <= 0.0f)
                n->translateBy(0.0f, safeBottom - (n->getY() + n->getHeight()));
            else
                n->setHeight(safeBottom - n->getY());
        }
    }
}

bool SafetyPaddingValidator::equals(const Modifier& other) const
{
    return dynamic_cast<const SafetyPaddingValidator*>(&other) != nullptr;
}

int32_t SafetyPaddingValidator::hashCode() const
{
    return util::internal::hashText("SafetyPaddingValidator");
}

} // namespace tessel::layout::composition::modifier
