#pragma once

#include <vector>

#include "geometry/Size.h"
#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/bric/BricResult.h"

namespace tessel::layout::composition::bric::generator {

// Builds and re-cuts the split trees of a composition.
class TESSEL_EXPORT TreeGenerator
{
public:
    virtual ~TreeGenerator();
    // Gives the two children of a cut node their target aspect ratios.
    virtual void adjustChildTargets(BricNode& node, BricNode& first, BricNode& second) = 0;
    // Re-cuts the inner nodes towards their targets; true when a cut changed.
    virtual bool adjustTree(BricNode& root) = 0;
    // A new tree of count leaves over the items (free items sorted by ascending aspect ratio).
    virtual BricNodePtr generateTree(const std::vector<BricItemPtr>& items, const geometry::Size& canvasSize,
                                     int32_t count, float aspectRatio) = 0;
    virtual bool hasResultVariants() const = 0;
    virtual std::vector<BricResult> resultVariants(const BricResult& result) = 0;
};

} // namespace tessel::layout::composition::bric::generator
