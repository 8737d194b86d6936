#include "layout/composition/node/LayoutNode.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "base/InvalidArgument.h"
#include "base/NoSuchElement.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::node {

using namespace util::internal;

LayoutNode::LayoutNode(std::string id, NodeType type, float width, float height, float x, float y, int32_t zIndex,
                       float rotation, std::optional<std::string> mediaId, bool constraintsComplied)
    : myId(std::move(id)), myType(type), myWidth(width), myHeight(height), myX(x), myY(y), myZIndex(zIndex),
      myRotation(rotation), myMediaId(std::move(mediaId)), myConstraintsComplied(constraintsComplied)
{
    if (!(std::isfinite(width) && std::isfinite(height) && width >= 0.0f && height >= 0.0f))
        throw tessel::internal::InvalidArgument("The size of node " + myId + " must be finite and not negative but was " +
                                                floatText(width) + " x " + floatText(height) + ".");
}

LayoutNode::~LayoutNode() = default;

float LayoutNode::coordinateOf(data::EdgePosition edge) const
{
    switch (edge) {
    case data::EdgePosition::TOP:
        return myY;
    case data::EdgePosition::BOTTOM:
        return myY + myHeight;
    case data::EdgePosition::LEFT:
        return myX;
    case data::EdgePosition::RIGHT:
        return myX + myWidth;
    }
    return myX;
}

bool LayoutNode::intersects(const LayoutNode& o) const
{
    return myX < o.myX + o.myWidth && myX + myWidth > o.myX && myY < o.myY + o.myHeight && myY + myHeight > o.myY;
}

bool LayoutNode::overlapsOnAxis(const LayoutNode& o, data::Axis axis) const
{
    if (axis == data::Axis::HORIZONTAL)
        return myX + myWidth > o.myX && myX < o.myX + o.myWidth;
    return myY + myHeight > o.myY && myY < o.myY + o.myHeight;
}

void LayoutNode::translateBy(float dx, float dy)
{
    myX += dx;
    myY += dy;
    for (const auto& c : myChildren)
        c->translateBy(dx, dy);
}

data::ImageCaptionPosition LayoutNode::positionOf(const LayoutNode& image, const LayoutNode& caption)
{
    if (caption.myY + caption.myHeight <= image.myY)
        return data::ImageCaptionPosition::ABOVE;
    if (image.myY + image.myHeight <= caption.myY)
        return data::ImageCaptionPosition::BELOW;
    if (image.myY - 1.0f <= caption.myY && caption.myY <= image.myY + 1.0f)
        return data::ImageCaptionPosition::OVERLAY_TOP;
    return data::ImageCaptionPosition::OVERLAY_BOTTOM;
}

void LayoutNode::resizeHeight(float h)
{
    const float old = myHeight;
    if (!myChildren.empty()) {
        const float diff = h - old;
        if (myType == NodeType::GROUP) {
            auto find = [&](NodeType type) -> LayoutNode& {
                for (const auto& c : myChildren)
                    if (c->myType == type)
                        return *c;
                throw tessel::internal::NoSuchElement(std::string("Collection contains no element matching the predicate."));
            };
            LayoutNode& caption = find(NodeType::IMAGE_CAPTION);
            LayoutNode& image = find(NodeType::IMAGE);
            auto side = positionOf(image, caption);
            if (side == data::ImageCaptionPosition::BELOW || side == data::ImageCaptionPosition::OVERLAY_BOTTOM)
                caption.translateBy(0.0f, diff);
            image.resizeHeight(image.myHeight + diff);
        } else {
            for (const auto& c : myChildren)
                c->resizeHeight(c->myHeight + c->myHeight / h * diff);
        }
    }
    myHeight = h;
}

void LayoutNode::resizeWidth(float w)
{
    const float old = myWidth;
    if (!myChildren.empty()) {
        const float diff = w - old;
        for (const auto& c : myChildren)
            c->resizeWidth(myType == NodeType::GROUP ? w : c->myWidth + c->myWidth / w * diff);
    }
    myWidth = w;
}

LayoutNode* LayoutNode::findById(const std::optional<std::string>& id) const
{
    if (!id)
        return nullptr;
    for (const auto& c : myChildren) {
        if (c->myId == *id)
            return c.get();
        if (LayoutNode* found = c->findById(id))
            return found;
    }
    return nullptr;
}

std::vector<LayoutNode*> LayoutNode::collect(bool expandGroups, bool expandLayouts)
{
    if (myChildren.empty())
        return {this};
    std::vector<LayoutNode*> out;
    for (const auto& c : myChildren) {
        if (expandGroups && c->myType == NodeType::GROUP) {
            auto inner = c->collect(true, expandLayouts);
            out.insert(out.end(), inner.begin(), inner.end());
        } else if (!expandLayouts) {
            out.push_back(c.get());
        } else if (c->myType == NodeType::LAYOUT) {
            auto inner = c->collect(expandGroups, true);
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(c.get());
        }
    }
    return out;
}

bool LayoutNode::equals(const LayoutNode& o) const
{
    if (this == &o)
        return true;
    if (typeid(*this) != typeid(o) || myType != o.myType || myWidth != o.myWidth || myHeight != o.myHeight ||
        myX != o.myX || myY != o.myY || myId != o.myId || myChildren.size() != o.myChildren.size() ||
        myZIndex != o.myZIndex || !(myTransformation == o.myTransformation) ||
        myHasTesselSupport != o.myHasTesselSupport || myRotation != o.myRotation || myMediaId != o.myMediaId ||
        !(myColor == o.myColor))
        return false;
    for (size_t i = 0; i < myChildren.size(); ++i)
        if (!myChildren[i]->equals(*o.myChildren[i]))
            return false;
    return true;
}

int32_t LayoutNode::hashCode() const
{
    int32_t h = static_cast<int32_t>(myType);
    h = combine(h, hashFloatNumber(myWidth));
    h = combine(h, hashFloatNumber(myHeight));
    h = combine(h, hashFloatNumber(myX));
    h = combine(h, hashFloatNumber(myY));
    h = combine(h, hashText(myId));
    h = combine(h, hashList(myChildren, [](const LayoutNodePtr& c) { return c->hashCode(); }));
    h = combine(h, myZIndex);
    h = combine(h, myTransformation ? myTransformation->hashCode() : 0);
    h = combine(h, hashBool(myHasTesselSupport));
    h = combine(h, hashFloatNumber(myRotation));
    h = combine(h, myMediaId ? hashText(*myMediaId) : 0);
    return combine(h, myColor ? myColor->hashCode() : 0);
}

std::string LayoutNode::toString() const
{
    return "LayoutNode(id=" + myId + ", type=" + node::toString(myType) + ", x=" + floatText(myX) + ", y=" +
           floatText(myY) + ", width=" + floatText(myWidth) + ", height=" + floatText(myHeight) +
           ", zIndex=" + std::to_string(myZIndex) + ", rotation=" + floatText(myRotation) +
           ", hasTesselSupport: " + (myHasTesselSupport ? "true" : "false") +
           ", constraintsComplied=" + (myConstraintsComplied ? "true" : "false") + ")";
}

} // namespace tessel::layout::composition::node
