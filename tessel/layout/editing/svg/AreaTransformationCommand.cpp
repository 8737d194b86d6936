#include "layout/editing/svg/AreaTransformationCommand.h"

#include "layout/composition/node/LayoutNode.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::svg {

using tessel::util::internal::floatText;

AreaTransformationCommand::~AreaTransformationCommand() = default;

void AreaTranslate::apply(node::LayoutNode& node) const
{
    node.setX(node.getX() + myDx);
    node.setY(node.getY() + myDy);
}
void AreaTranslate::revert(node::LayoutNode& node) const
{
    node.setX(node.getX() - myDx);
    node.setY(node.getY() - myDy);
}
std::string AreaTranslate::toSVGString() const
{
    return "T " + floatText(myDx) + " " + floatText(myDy);
}

void AreaRotate::apply(node::LayoutNode& node) const
{
    node.setRotation(node.getRotation() + myAngle);
}
void AreaRotate::revert(node::LayoutNode& node) const
{
    node.setRotation(node.getRotation() - myAngle);
}
std::string AreaRotate::toSVGString() const
{
    return "R " + floatText(myAngle);
}

void AreaScale::apply(node::LayoutNode& node) const
{
    node.setX(node.getX() * myScaleX);
    node.setWidth(node.getWidth() * myScaleX);
    node.setY(node.getY() * myScaleY);
    node.setHeight(node.getHeight() * myScaleY);
}
void AreaScale::revert(node::LayoutNode& node) const
{
    node.setX(node.getX() / myScaleX);
    node.setWidth(node.getWidth() / myScaleX);
    node.setY(node.getY() / myScaleY);
    node.setHeight(node.getHeight() / myScaleY);
}
std::string AreaScale::toSVGString() const
{
    return "S " + floatText(myScaleX) + " " + floatText(myScaleY);
}

void AreaAdjustSize::apply(node::LayoutNode& node) const
{
    node.setWidth(node.getWidth() + myDeltaWidth);
    node.setHeight(node.getHeight() + myDeltaHeight);
}
void AreaAdjustSize::revert(node::LayoutNode& node) const
{
    node.setWidth(node.getWidth() - myDeltaWidth);
    node.setHeight(node.getHeight() - myDeltaHeight);
}
std::string AreaAdjustSize::toSVGString() const
{
    return "D " + floatText(myDeltaWidth) + " " + floatText(myDeltaHeight);
}

} // namespace tessel::layout::composition::svg
