#pragma once

#include <exception>
#include <vector>

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/search/BricPostProcessing.h"
#include "layout/composition/bric/BricResult.h"

namespace tessel::layout::composition::bric {

// The search at the heart of automatic page layout: 101 generated split trees,
// each improved by a seeded local search and refinement, scored by the
// evaluator set and aligned to the canvas. The same items and seed give the
// same results.
class TESSEL_EXPORT BlockRecursiveImageComposition
{
public:
    static constexpr int PASSES = 101;
    static constexpr int MAX_ATTEMPTS = 21;
    static constexpr int MAX_STALE = 10;

    explicit BlockRecursiveImageComposition(const BricConfiguration& configuration);

    // The single best layout; fails on no items, and with the spacing failure
    // when no candidate could be aligned.
    BricResult compute(const std::vector<BricItemPtr>& items);
    // One item filling the canvas without a search.
    BricResult computeSingle(const BricItemPtr& item);
    // Every candidate met (collectAll) or the best one, aligned; candidates
    // whose alignment fails are dropped (lastAlignmentFailure keeps the last failure).
    std::vector<BricResult> find(const std::vector<BricItemPtr>& items, bool collectAll);

    const BricConfiguration& getConfiguration() const { return myConfiguration; }
    const std::exception_ptr& lastAlignmentFailure() const { return myLastAlignmentFailure; }

private:
    BricConfiguration myConfiguration;
    XorWowRandom& myRandom;
    BricPostProcessing myPostProcessing;
    std::exception_ptr myLastAlignmentFailure;
};

} // namespace tessel::layout::composition::bric
