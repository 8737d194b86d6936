#include "layout/editing/scaling/BarModifier.h"

namespace tessel::layout::composition::internal::node {

namespace {

bool within(float value, float line)
{
    return line - 1.0f <= value && value <= line + 1.0f;
}

} // namespace

bool BarModifier::isAtTopBorder(const composition::node::LayoutNode& node) const
{
    const auto& c = myController.configuration();
    return within(node.getY(), c.getCanvas().getTop() + c.getPadding().getTop());
}

bool BarModifier::isAtLeftBorder(const composition::node::LayoutNode& node) const
{
    const auto& c = myController.configuration();
    return within(node.getX(), c.getCanvas().getLeft() + c.getPadding().getLeft());
}

bool BarModifier::isAtBottomBorder(const composition::node::LayoutNode& node) const
{
    const auto& c = myController.configuration();
    return within(node.getY() + node.getHeight(),
                  c.getCanvas().getTop() + c.getCanvas().getHeight() - c.getPadding().getBottom());
}

bool BarModifier::isAtRightBorder(const composition::node::LayoutNode& node) const
{
    const auto& c = myController.configuration();
    return within(node.getX() + node.getWidth(),
                  c.getCanvas().getLeft() + c.getCanvas().getWidth() - c.getPadding().getRight());
}

} // namespace tessel::layout::composition::internal::node
