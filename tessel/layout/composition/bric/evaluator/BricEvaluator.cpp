#include "layout/composition/bric/evaluator/BricEvaluator.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/InvalidState.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/bric/evaluator/CanvasAspectRatioLossEvaluator.h"
#include "layout/composition/bric/evaluator/ExclusionZoneConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/ImageCoverageLossEvaluator.h"
#include "layout/composition/bric/evaluator/SafetyPaddingLossEvaluator.h"
#include "layout/composition/bric/evaluator/SalonLayoutConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/SensitiveContentLossEvaluator.h"
#include "layout/composition/bric/evaluator/ImageAspectRatioConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/ImageQualityLossEvaluator.h"
#include "layout/composition/bric/evaluator/LossWeights.h"
#include "layout/composition/bric/evaluator/MinMaxSizeConstraintLossEvaluator.h"
#include "layout/composition/bric/evaluator/MinimumSizeLossEvaluator.h"
#include "layout/composition/bric/evaluator/PreferredSizeLossEvaluator.h"
#include "layout/composition/bric/evaluator/PriorityLossEvaluator.h"
#include "layout/composition/bric/evaluator/RuleOfThirdsLoss.h"

namespace tessel::layout::composition::bric::evaluator {

BricEvaluator::BricEvaluator(std::shared_ptr<BricTransformation> transformation)
    : myTransformation(std::move(transformation))
{
}

std::unique_ptr<BricEvaluator> BricEvaluator::create(const std::vector<BricItemPtr>& items,
                                                     const BricConfiguration& c)
{
    const geometry::Size& size = c.getSize();
    auto t = std::make_shared<BricTransformation>(size, c.getForceFullCanvasSize());
    auto set = std::make_unique<BricEvaluator>(t);
    set->add(std::make_shared<ImageAspectRatioConstraintLossEvaluator>(t, c.isUsingSaliency()), true);
    set->add(std::make_shared<CanvasAspectRatioLossEvaluator>(size.getWidth() / size.getHeight()), true);
    set->add(std::make_shared<RuleOfThirdsLoss>(t, size.getWidth(), size.getHeight()), false);
    set->add(std::make_shared<MinimumSizeLossEvaluator>(c, t, size, LossWeights::MINIMUM_SIZE), true);
    set->add(std::make_shared<ImageQualityLossEvaluator>(t, c.getMeasurement()), true);

    auto anyItem = [&](auto predicate) {
        return std::any_of(items.begin(), items.end(),
                           [&](const BricItemPtr& i) { return predicate(i->getConstraints()); });
    };
    if (anyItem([](const data::LayoutItemConstraints& k) { return k.getPriority().has_value(); })) {
        PriorityMap priorities = itemPriorities(items);
        std::set<int32_t> values;
        for (const auto& [id, p] : priorities)
            values.insert(p);
        std::map<data::LayoutItemId, int32_t> adjusted;
        for (const auto& [id, p] : priorities)
            adjusted[id] = static_cast<int32_t>(std::distance(values.begin(), values.find(p)));
        set->add(std::make_shared<PriorityLossEvaluator>(std::move(adjusted)), false);
    }
    if (anyItem([](const data::LayoutItemConstraints& k) { return k.getFixedPosition().has_value(); })) {
        set->add(std::make_shared<ExclusionZoneConstraintLossEvaluator>(t, LossWeights::EXCLUSION_ZONE), true);
        set->add(std::make_shared<ImageCoverageLossEvaluator>(t, LossWeights::IMAGE_COVERAGE), false);
    }
    auto constraintsWhere = [&](auto predicate) {
        std::map<data::LayoutItemId, data::LayoutItemConstraintsPtr> result;
        for (const auto& i : items)
            if (predicate(i->getConstraints()))
                result[i->getId()] = i->getConstraintsPtr();
        return result;
    };
    if (anyItem([](const data::LayoutItemConstraints& k) { return data::hasMinMaxConstraints(k); }))
        set->add(std::make_shared<MinMaxSizeConstraintLossEvaluator>(
                     t, constraintsWhere([](const auto& k) { return data::hasMinMaxConstraints(k); }),
                     LossWeights::MIN_MAX_SIZE),
                 true);
    if (anyItem([](const data::LayoutItemConstraints& k) { return data::hasPreferredSize(k); }))
        set->add(std::make_shared<PreferredSizeLossEvaluator>(
                     t, constraintsWhere([](const auto& k) { return data::hasPreferredSize(k); }),
                     LossWeights::PREFERRED_SIZE),
                 false);
    if (!c.getRestrictedAreas().empty())
        set->add(std::make_shared<SensitiveContentLossEvaluator>(c, LossWeights::SENSITIVE_CONTENT), false);
    const auto& safety = c.getSafetyPadding();
    if (!(safety.getLeft() == 0.0f && safety.getTop() == 0.0f && safety.getRight() == 0.0f &&
          safety.getBottom() == 0.0f))
        set->add(std::make_shared<SafetyPaddingLossEvaluator>(c, LossWeights::SAFETY_PADDING), false);
    if (c.getLayoutType().getKind() == data::LayoutType::Kind::Salon)
        set->add(std::make_shared<SalonLayoutConstraintLossEvaluator>(LossWeights::SALON_LAYOUT), true);
    return set;
}

void BricEvaluator::initialize(BricNode& root)
{
    myRoot = &root;
    filterValidLeafs(root, myLeaves);
    for (const auto& e : myUpdaters)
        e->initialize(root, myLeaves);
}

void BricEvaluator::update()
{
    if (!myRoot)
        throw tessel::internal::InvalidState(std::string("Property root has not been initialized."));
    myTransformation->fit(*myRoot);
    for (const auto& e : myUpdaters)
        e->update();
}

float BricEvaluator::loss() const
{
    float sum = 0.0f;
    for (BricEvaluationLoss* e : myLosses)
        sum += e->weight() * e->loss();
    return sum / myTotalWeight;
}

bool BricEvaluator::compliesHardConstraints() const
{
    for (BricEvaluationHardConstraint* e : myHardConstraints)
        if (!e->complies())
            return false;
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
