#pragma once

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/node/LayoutNode.h"
#include "layout/editing/svg/SVGMaskEngine.h"

namespace tessel::layout::composition::node {

// Gives the pictures of a layout the shaped outline of its layout type.
class TESSEL_EXPORT LayoutDecorator
{
public:
    // Rounded-corner masks on every picture; sizes stay.
    void applyRoundCorners(LayoutNode& root, float radiusTopLeft, float radiusTopRight, float radiusBottomRight,
                           float radiusBottomLeft) const;
    // Rounded corners with an inner border line; sizes stay.
    void applyRoundCornersWithInnerBorder(LayoutNode& root, float radiusTopLeft, float radiusTopRight,
                                          float radiusBottomRight, float radiusBottomLeft, float padding,
                                          float innerBorderThickness) const;
    // Tilts the edges along the simple gaps by the angle, the direction drawn
    // from the configuration's seed, and makes the page white.
    void applyCrookedDelight(const LayoutNodePtr& root, const data::LayoutDescription& description, float angle) const;
    // Places the headlines and image captions of the description, which the
    // composition leaves out. Placeholder items fixed outside the content
    // rectangle have no place on the page and are left out as well.
    void placeTextItems(const LayoutNodePtr& root, const data::LayoutDescription& description) const;

private:
    svg::SVGMaskEngine myMaskEngine;
};

} // namespace tessel::layout::composition::node
