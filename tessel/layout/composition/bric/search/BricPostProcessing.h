#pragma once

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricNode.h"

namespace tessel::layout::composition::bric {

// Fits a finished tree to the canvas: stretched or centred, then spaced.
class TESSEL_EXPORT BricPostProcessing
{
public:
    explicit BricPostProcessing(const BricConfiguration& configuration) : myConfiguration(configuration) {}

    void align(BricNode& root) const;

private:
    const BricConfiguration& myConfiguration;
};

} // namespace tessel::layout::composition::bric
