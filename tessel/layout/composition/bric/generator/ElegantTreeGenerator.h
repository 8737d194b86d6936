#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/generator/DefaultTreeGenerator.h"
#include "layout/composition/data/LayoutType.h"

namespace tessel::layout::composition::bric::evaluator {
class BricEvaluator;
}

namespace tessel::layout::composition::bric::generator {

// Builds plain trees, but offers for every finished result variants in which
// the photos at two diagonally opposite corners are pulled in from the page
// edge by a padding of the layout type, leaving empty strips.
class TESSEL_EXPORT ElegantTreeGenerator : public DefaultTreeGenerator
{
public:
    explicit ElegantTreeGenerator(const BricConfiguration& configuration) : DefaultTreeGenerator(configuration) {}

    // Set by the search right after construction: the evaluator set, its transformation and the layout type.
    void setEvaluator(evaluator::BricEvaluator* evaluator) { myEvaluator = evaluator; }
    void setTransformation(std::shared_ptr<const BricTransformation> t) { myTransformation = std::move(t); }
    void setElegantType(const data::LayoutType& type) { myElegantType = type; }

    bool hasResultVariants() const override { return true; }
    // The best inset variant per padding (its position in the list as index), or the result alone.
    std::vector<BricResult> resultVariants(const BricResult& result) override;

    std::vector<BricNodePtr> insetCorners(const BricNode& root, const data::Padding& padding,
                                          data::LayoutPosition cornerA, data::LayoutPosition cornerB);
    BricSplit cornerSplit(const data::Padding& padding, data::LayoutPosition corner);
    // Cuts a strip of the padding off the block; absent for a strip of at most one tree unit.
    BricNode* insetBlock(BricNode& node, const data::Padding& padding, BricSplit split, bool stripFirst);
    bool areAdjacent(const BricNode* a, const BricNode* b) const;

private:
    evaluator::BricEvaluator* myEvaluator = nullptr;
    std::shared_ptr<const BricTransformation> myTransformation;
    std::optional<data::LayoutType> myElegantType;
};

} // namespace tessel::layout::composition::bric::generator
