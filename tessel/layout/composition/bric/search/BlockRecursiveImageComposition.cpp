#include "layout/composition/bric/search/BlockRecursiveImageComposition.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "base/Failure.h"
#include "base/InvalidArgument.h"
#include "base/InvalidState.h"
#include "base/NotImplemented.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/bric/BricPriorityMutation.h"
#include "layout/composition/bric/evaluator/BricEvaluator.h"
#include "layout/composition/bric/generator/DefaultTreeGenerator.h"
#include "layout/composition/bric/generator/ElegantTreeGenerator.h"
#include "layout/composition/bric/generator/SalonTreeGenerator.h"
#include "layout/composition/bric/generator/TreeGeneratorUtil.h"
#include "layout/composition/bric/refinement/RuleOfThirdsStrategy.h"
#include "layout/composition/bric/refinement/SaliencyStrategy.h"
#include "layout/composition/bric/util/BricLayoutUtils.h"
#include "layout/composition/bric/util/FixAspectRatio.h"
#include "layout/composition/bric/util/SaliencyUtils.h"
#include "util/Text.h"

namespace tessel::layout::composition::bric {

using evaluator::BricEvaluator;

BlockRecursiveImageComposition::BlockRecursiveImageComposition(const BricConfiguration& configuration)
    : myConfiguration(configuration), myRandom(myConfiguration.random()), myPostProcessing(myConfiguration)
{
}

namespace {
void refresh(BricNode& tree, BricEvaluator& evaluator)
{
    util::BricLayoutUtils::calculateAspectRatio(tree);
    util::BricLayoutUtils::calculateSizeAndOffset(tree);
    evaluator.initialize(tree);
    evaluator.update();
}

bool anyFixedAspectRatio(const std::vector<BricItemPtr>& items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const BricItemPtr& i) { return i->getConstraints().isFixedAspectRatio(); });
}
} // namespace

BricResult BlockRecursiveImageComposition::compute(const std::vector<BricItemPtr>& items)
{
    if (items.empty())
        throw tessel::internal::InvalidArgument(
            std::string("Requires at least a single MediaItem to compute a layout"));
    std::optional<BricResult> result;
    if (items.size() == 1) {
        result = computeSingle(items.front());
    } else {
        std::vector<BricResult> found = find(items, false);
        if (found.empty()) {
            // Every candidate failed its alignment: that failure (the spacing
            // does not fit) is the answer, not an empty layout passed off as a result.
            if (myLastAlignmentFailure)
                std::rethrow_exception(myLastAlignmentFailure);
            throw tessel::internal::InvalidState(std::string("No layout could be aligned to the canvas."));
        }
        result = found.front();
    }
    if (!isBinaryTree(*result->getRoot()))
        throw tessel::internal::InvalidState(
            std::string("Can't apply block recursive image composition for non-binary tree"));
    return *result;
}

BricResult BlockRecursiveImageComposition::computeSingle(const BricItemPtr& item)
{
    auto evaluator = BricEvaluator::create({item}, myConfiguration);
    const float w = myConfiguration.getSize().getWidth(), h = myConfiguration.getSize().getHeight();
    const float r = item->getAspectRatio();
    auto node = std::make_shared<BricNode>();
    if (item->isPortrait()) {
        node->width = r * h;
        node->height = h;
    } else {
        node->width = w;
        node->height = w / r;
    }
    node->aspectRatio = node->width / node->height;
    node->targetAspectRatio = w / h;
    node->value = item;
    evaluator->initialize(*node);
    evaluator->update();
    BricResult result(evaluator->loss(), node, true, 0);
    myPostProcessing.align(*node);
    if (item->getConstraints().isFixedAspectRatio()) {
        BricTransformation transformation(myConfiguration.getSize(), myConfiguration.getForceFullCanvasSize());
        transformation.fit(*node);
        util::FixAspectRatio::adjustFixedAspectRatio(*node, myConfiguration, transformation);
    }
    return result;
}

std::vector<BricResult> BlockRecursiveImageComposition::find(const std::vector<BricItemPtr>& items, bool collectAll)
{
    std::vector<BricResult> results;
    auto evaluator = BricEvaluator::create(items, myConfiguration);
    const PriorityMap priorities = itemPriorities(items);
    std::set<int32_t> uniqueIds;
    for (const auto& i : items)
        uniqueIds.insert(i->getUniqueId());
    const int32_t leafCount = static_cast<int32_t>(uniqueIds.size());

    std::vector<BricItemPtr> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const BricItemPtr& a, const BricItemPtr& b) {
        int c = generator::TreeGeneratorUtil::compareTotal(a->getAspectRatio(), b->getAspectRatio());
        if (c != 0)
            return c < 0;
        return tessel::util::internal::compareUtf16(a->sortKey(), b->sortKey()) < 0;
    });

    const auto kind = myConfiguration.getLayoutType().getKind();
    std::unique_ptr<generator::DefaultTreeGenerator> chosen;
    if (kind == data::LayoutType::Kind::Elegant) {
        auto elegant = std::make_unique<generator::ElegantTreeGenerator>(myConfiguration);
        elegant->setEvaluator(evaluator.get());
        elegant->setTransformation(evaluator->getTransformationPtr());
        elegant->setElegantType(myConfiguration.getLayoutType());
        chosen = std::move(elegant);
    } else if (kind == data::LayoutType::Kind::Salon)
        chosen = std::make_unique<generator::SalonTreeGenerator>(myConfiguration);
    else
        chosen = std::make_unique<generator::DefaultTreeGenerator>(myConfiguration);
    generator::DefaultTreeGenerator& generator = *chosen;

    std::vector<std::shared_ptr<refinement::RefinementStrategy>> strategies;
    if (myConfiguration.isUsingSaliency())
        strategies.push_back(std::make_shared<refinement::SaliencyStrategy>());
    const bool fixedSomewhere = std::any_of(items.begin(), items.end(), [](const BricItemPtr& i) {
        return i->getConstraints().isFixedAspectRatio() || i->getConstraints().getFixedPosition();
    });
    if (!fixedSomewhere)
        strategies.push_back(std::make_shared<refinement::RuleOfThirdsStrategy>(std::vector<float>{0.33333334f, 0.6666667f}));

    std::optional<BricResult> best;
    auto collect = [&](const BricResult& result) {
        if (collectAll)
            results.push_back(result);
        else if (result.isBetterThan(best ? &*best : nullptr))
            best = result;
    };
    const geometry::Size& size = myConfiguration.getSize();
    const bool hasPriorities = std::any_of(priorities.begin(), priorities.end(),
                                           [](const auto& entry) { return entry.second != 0; });

    for (int pass = 0; pass < PASSES; ++pass) {
        BricNodePtr tree = generator.generateTree(sorted, size, leafCount, size.getWidth() / size.getHeight());
        util::SaliencyUtils::calculateSaliencyAspectRatio(*tree, myRandom, myConfiguration.isUsingSaliency());
        if (hasPriorities) {
            if (myRandom.nextBoolean())
                tree = BricPriorityMutation::mutateByExpandingRoot(tree, priorities, myRandom);
            else
                tree = BricPriorityMutation::mutateByHangPriorityHigher(tree, priorities, myRandom);
        }
        refresh(*tree, *evaluator);
        BricResult current(evaluator->loss(), tree->copy(), evaluator->compliesHardConstraints(), 0);
        collect(current);

        int attempts = 0, stale = 0;
        while (stale < MAX_STALE) {
            const bool changed = generator.adjustTree(*tree);
            if (attempts > 0 && !changed)
                break;
            refresh(*tree, *evaluator);
            const bool complies = evaluator->compliesHardConstraints();
            if (!complies && current.compliesHardContraints()) {
                ++attempts;
            } else {
                const float loss = evaluator->loss();
                BricResult candidate(loss, tree, complies, 0);
                if (!candidate.isBetterThan(&current)) {
                    ++stale;
                    ++attempts;
                } else {
                    current = BricResult(loss, tree->copy(), complies, 0);
                    myRandom.shuffle(strategies);
                    for (const auto& strategy : strategies)
                        if (auto refined = strategy->refine(current, *evaluator, myConfiguration))
                            current = *refined;
                    collect(current);
                    stale = 0;
                    ++attempts;
                }
            }
            if (attempts >= MAX_ATTEMPTS)
                break;
        }
    }

    if (!collectAll && best)
        results.push_back(*best);
    if (anyFixedAspectRatio(items)) {
        BricTransformation transformation(size, myConfiguration.getForceFullCanvasSize());
        for (auto& result : results) {
            transformation.fit(*result.getRoot());
            util::FixAspectRatio::adjustFixedAspectRatio(*result.getRoot(), myConfiguration, transformation);
            // The adjustment resizes blocks: the verdict and loss are those of the adjusted tree,
            // so that a result never claims constraints its final blocks break.
            evaluator->initialize(*result.getRoot());
            evaluator->update();
            result = BricResult(evaluator->loss(), result.getRoot(), evaluator->compliesHardConstraints(),
                                result.getIndex());
        }
    }
    if (std::any_of(results.begin(), results.end(), [](const BricResult& r) { return r.compliesHardContraints(); }))
        results.erase(std::remove_if(results.begin(), results.end(),
                                     [](const BricResult& r) { return !r.compliesHardContraints(); }),
                      results.end());

    myLastAlignmentFailure = nullptr;
    std::vector<BricResult> aligned;
    aligned.reserve(results.size());
    for (auto& result : results) {
        try {
            myPostProcessing.align(*result.getRoot());
            aligned.push_back(std::move(result));
        } catch (const tessel::internal::Failure&) {
            myLastAlignmentFailure = std::current_exception();
        }
    }
    if (generator.hasResultVariants()) {
        std::vector<BricResult> variants;
        for (const auto& result : aligned)
            for (auto& v : generator.resultVariants(result))
                variants.push_back(std::move(v));
        return variants;
    }
    return aligned;
}

} // namespace tessel::layout::composition::bric
