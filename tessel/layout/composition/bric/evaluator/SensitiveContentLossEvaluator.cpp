#include "layout/composition/bric/evaluator/SensitiveContentLossEvaluator.h"

#include "geometry/RectFunctions.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"
#include "layout/composition/bric/evaluator/SafetyPaddingLossEvaluator.h"
#include "layout/composition/data/TextItem.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::bric::evaluator {

using geometry::Rect;

namespace {

Rect intoBlock(const BricNode& n, const Rect& r)
{
    return Rect(n.x + r.getLeft() * n.width, n.y + r.getTop() * n.height, n.width * r.getWidth(),
                n.height * r.getHeight());
}

bool meetsAny(const Rect& r, const std::vector<Rect>& areas)
{
    for (const Rect& a : areas)
        if (geometry::intersects(r, a))
            return true;
    return false;
}

} // namespace

void SensitiveContentLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    myNodesWithContent = leaves;
    myNodesWithSensitiveContent.emplace();
    myMapWithMBR.emplace();
    for (BricNode* leaf : leaves) {
        if (hasSensitiveContent(*leaf))
            myNodesWithSensitiveContent->push_back(leaf);
        const item::ImageItem* image = imageOf(*leaf);
        if (image && image->getSalientRegion())
            myMapWithMBR->insert_or_assign(
                image->getId().getValue(),
                geometry::normalize(*image->getSalientRegion(),
                                    util::internal::truncateToInt32(image->getOriginalWidth()),
                                    util::internal::truncateToInt32(image->getOriginalHeight())));
    }
}

float SensitiveContentLossEvaluator::loss()
{
    const auto& content = requireInitialized(myNodesWithContent, "nodesWithContent");
    const auto& sensitive = requireInitialized(myNodesWithSensitiveContent, "nodesWithSensitiveContent");
    const auto& regions = requireInitialized(myMapWithMBR, "mapWithMBR");
    if (sensitive.empty())
        return 0.0f;
    float sum = 0.0f;
    for (BricNode* n : sensitive) {
        std::vector<Rect> met;
        for (const Rect& a : myConfiguration.getRestrictedAreas())
            if (!(n->x > a.getLeft() + a.getWidth() || a.getLeft() > n->x + n->width ||
                  n->y > a.getTop() + a.getHeight() || a.getTop() > n->y + n->height))
                met.push_back(a);
        if (const item::ImageItem* image = imageOf(*n)) {
            bool faceHit = false;
            const auto& vision = image->getVisionDescriptors();
            if (vision && vision->faces())
                for (const auto& face : *vision->faces())
                    if (meetsAny(intoBlock(*n, face.boundingBox()), met)) {
                        faceHit = true;
                        break;
                    }
            auto region = regions.find(image->getId().getValue());
            if (region != regions.end()) {
                const bool regionHit = meetsAny(intoBlock(*n, region->second), met);
                sum += regionHit && faceHit ? 1.0f : regionHit ? 0.4f : faceHit ? 0.7f : 0.0f;
            } else {
                sum += faceHit ? 1.0f : 0.0f;
            }
        } else if (n->value && dynamic_cast<const item::TextItem*>(n->value->getItem().get())) {
            sum += met.empty() ? 0.0f : 1.0f;
        }
    }
    return sum / static_cast<float>(content.size());
}

} // namespace tessel::layout::composition::bric::evaluator
