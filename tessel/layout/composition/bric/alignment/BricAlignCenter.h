#pragma once

#include "layout/composition/bric/alignment/BricAlignment.h"

namespace tessel::layout::composition::bric::alignment {

// Scales the tree uniformly into the canvas and centres it.
class TESSEL_EXPORT BricAlignCenter : public BricAlignment
{
public:
    explicit BricAlignCenter(const BricConfiguration& configuration)
        : myConfiguration(configuration), mySize(configuration.getSize())
    {
    }

    const BricConfiguration& configuration() const override { return myConfiguration; }
    void apply(BricNode& root) override;

private:
    const BricConfiguration& myConfiguration;
    geometry::Size mySize;
};

} // namespace tessel::layout::composition::bric::alignment
