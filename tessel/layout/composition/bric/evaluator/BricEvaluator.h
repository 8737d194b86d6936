#pragma once

#include <memory>
#include <vector>

#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/bric/BricItem.h"
#include "layout/composition/bric/BricTransformation.h"
#include "layout/composition/bric/evaluator/BricEvaluationHardConstraint.h"
#include "layout/composition/bric/evaluator/BricEvaluationLoss.h"
#include "layout/composition/bric/evaluator/BricEvaluationUpdate.h"

namespace tessel::layout::composition::bric::evaluator {

// The scoring of one composition's candidate trees: the weighted mean of its
// losses and the verdict of its hard constraints. Scores one tree at a time.
class TESSEL_EXPORT BricEvaluator
{
public:
    explicit BricEvaluator(std::shared_ptr<BricTransformation> transformation);

    // The set a composition of these items on this configuration calls for.
    static std::unique_ptr<BricEvaluator> create(const std::vector<BricItemPtr>& items,
                                                 const BricConfiguration& configuration);

    // Adds an evaluator that gives a loss and, when hard, a verdict too.
    template <typename Evaluator>
    void add(std::shared_ptr<Evaluator> evaluator, bool hard)
    {
        myUpdaters.push_back(evaluator);
        myLosses.push_back(evaluator.get());
        myTotalWeight += evaluator->weight();
        if constexpr (std::is_base_of_v<BricEvaluationHardConstraint, Evaluator>)
            if (hard)
                myHardConstraints.push_back(evaluator.get());
    }

    // Binds every evaluator to the tree (which must outlive the scoring).
    void initialize(BricNode& root);
    // Refits the canvas mapping to the tree and lets every evaluator update.
    void update();
    float loss() const;
    bool compliesHardConstraints() const;

    const BricTransformation& getTransformation() const { return *myTransformation; }
    const std::shared_ptr<BricTransformation>& getTransformationPtr() const { return myTransformation; }
    const std::vector<BricNode*>& getLeaves() const { return myLeaves; }
    const std::vector<BricEvaluationLoss*>& getLosses() const { return myLosses; }
    const std::vector<BricEvaluationHardConstraint*>& getHardConstraints() const { return myHardConstraints; }
    const std::vector<std::shared_ptr<BricEvaluationUpdate>>& getUpdaters() const { return myUpdaters; }
    float getTotalWeight() const { return myTotalWeight; }

private:
    std::shared_ptr<BricTransformation> myTransformation;
    std::vector<std::shared_ptr<BricEvaluationUpdate>> myUpdaters;
    std::vector<BricEvaluationLoss*> myLosses;
    std::vector<BricEvaluationHardConstraint*> myHardConstraints;
    BricNode* myRoot = nullptr;
    std::vector<BricNode*> myLeaves;
    float myTotalWeight = 0.0f;
};

} // namespace tessel::layout::composition::bric::evaluator
