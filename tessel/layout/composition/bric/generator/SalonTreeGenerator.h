#pragma once

#include "layout/composition/bric/generator/DefaultTreeGenerator.h"

namespace tessel::layout::composition::bric::generator {

// Hangs photos like pictures on a gallery wall: many leaves get an empty
// block beside them, and cuts change only where the block reaches the edge.
class TESSEL_EXPORT SalonTreeGenerator : public DefaultTreeGenerator
{
public:
    explicit SalonTreeGenerator(const BricConfiguration& configuration) : DefaultTreeGenerator(configuration) {}

    void adjustChildTargets(BricNode& node, BricNode& first, BricNode& second) override;
    bool adjustTree(BricNode& root) override;
    void buildSubtree(std::vector<BricItemPtr>& free, std::vector<BricItemPtr> positioned, int32_t n, BricNode& node,
                      const geometry::Size& canvasSize, float aspectRatio, const LocationPtr& location) override;
    // Between 30 % and 70 % of the free leaves.
    int32_t splitCount(int32_t n) override;

    // Maybe cuts an empty block off the leaf, on the side towards the page edge.
    void extendWithPlaceholder(BricNode& node, const LocationPtr& location);

    // Whether an empty strip may be the first (above or left) or the second child of a block at location cut by split.
    static bool startAllowed(const Location& location, BricSplit split);
    static bool endAllowed(const Location& location, BricSplit split);
};

} // namespace tessel::layout::composition::bric::generator
