#pragma once

#include "layout/composition/bric/alignment/BricAlignment.h"

namespace tessel::layout::composition::bric::alignment {

// Stretches the tree to fill the canvas exactly; a single fixed-ratio photo is centred instead.
class TESSEL_EXPORT BricNaiveScale : public BricAlignment
{
public:
    explicit BricNaiveScale(const BricConfiguration& configuration)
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
