#pragma once

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/generator/TreeGenerator.h"

namespace tessel::layout::composition::bric::generator {

// The plain generator: random cuts whose child targets halve or double the
// parent's, items picked to come near each block's target.
class TESSEL_EXPORT DefaultTreeGenerator : public TreeGenerator
{
public:
    explicit DefaultTreeGenerator(const BricConfiguration& configuration);

    void adjustChildTargets(BricNode& node, BricNode& first, BricNode& second) override;
    bool adjustTree(BricNode& root) override;
    BricNodePtr generateTree(const std::vector<BricItemPtr>& items, const geometry::Size& canvasSize, int32_t count,
                             float aspectRatio) override;
    bool hasResultVariants() const override { return false; }
    std::vector<BricResult> resultVariants(const BricResult& result) override { return {result}; }

    // Turns node into a subtree of n free leaves plus one leaf per positioned item.
    virtual void buildSubtree(std::vector<BricItemPtr>& free, std::vector<BricItemPtr> positioned, int32_t n,
                              BricNode& node, const geometry::Size& canvasSize, float aspectRatio,
                              const LocationPtr& location);
    // How many free leaves go to one side of a cut.
    virtual int32_t splitCount(int32_t n);

    bool tracksLocations() const { return myTracksLocations; }

    // The target of a child under a cut: half for V, double for H.
    static float childTarget(BricSplit split, float target) { return split == BricSplit::V ? 0.5f * target : 2.0f * target; }
    // What remains of a block of ratio target beside a part of ratio a.
    static float complement(BricSplit split, float a, float target)
    {
        return split == BricSplit::V ? target - a : a * target / (a - target);
    }

protected:
    const BricConfiguration& myConfiguration;
    XorWowRandom& myRandom;
    bool myUsingSaliency;
    bool myTracksLocationsByType;
    bool myTracksLocations;
};

} // namespace tessel::layout::composition::bric::generator
