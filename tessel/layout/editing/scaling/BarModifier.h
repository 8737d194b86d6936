#pragma once

#include "layout/editing/controller/LayoutNodeController.h"

namespace tessel::layout::composition::internal::node {

// Tells the outer sides of the outer areas from the inner ones: whether a
// node lies within 1 of the padded frame of the current configuration.
class TESSEL_EXPORT BarModifier
{
public:
    explicit BarModifier(const LayoutNodeController& controller) : myController(controller) {}

    bool isAtTopBorder(const composition::node::LayoutNode& node) const;
    bool isAtLeftBorder(const composition::node::LayoutNode& node) const;
    bool isAtBottomBorder(const composition::node::LayoutNode& node) const;
    bool isAtRightBorder(const composition::node::LayoutNode& node) const;

private:
    const LayoutNodeController& myController;
};

} // namespace tessel::layout::composition::internal::node
