#pragma once

#include "layout/composition/bric/alignment/BricAlignment.h"

namespace tessel::layout::composition::bric::alignment {

// Opens the configured gaps between neighbouring blocks: each cut takes half
// of the previous level's share again, so siblings end one spacing apart and
// outer blocks stay flush with their parent.
class TESSEL_EXPORT AddSpacing : public BricAlignment
{
public:
    AddSpacing(const BricConfiguration& configuration, float verticalSpacing, float horizontalSpacing)
        : myConfiguration(configuration), myVerticalSpacing(verticalSpacing), myHorizontalSpacing(horizontalSpacing)
    {
    }

    const BricConfiguration& configuration() const override { return myConfiguration; }
    // Fails as an invalid state when a block ends with a negative size.
    void apply(BricNode& root) override { apply(root, 0, 0); }
    void apply(BricNode& node, int32_t verticalCuts, int32_t horizontalCuts);

private:
    const BricConfiguration& myConfiguration;
    float myVerticalSpacing;
    float myHorizontalSpacing;
};

} // namespace tessel::layout::composition::bric::alignment
