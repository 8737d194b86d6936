#include "layout/composition/bric/evaluator/ImageQualityLossEvaluator.h"

#include <cmath>

#include "base/InvalidArgument.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "layout/composition/bric/evaluator/EvaluatorSupport.h"
#include "layout/composition/bric/evaluator/LossWeights.h"
#include "layout/composition/internal/util/ImageQualityChecker.h"
#include "util/Truncate.h"
#include "vision/quality/ImageQualityDetails.h"

namespace tessel::layout::composition::bric::evaluator {

using geometry::MeasurementUnit;

ImageQualityLossEvaluator::ImageQualityLossEvaluator(std::shared_ptr<const BricTransformation> transformation,
                                                     std::shared_ptr<const geometry::Measurement> measurement)
    : myTransformation(std::move(transformation)), myMeasurement(std::move(measurement))
{
}

void ImageQualityLossEvaluator::initialize(BricNode&, const std::vector<BricNode*>& leaves)
{
    assignImageLeaves(myNodesWithImages, leaves);
}

float ImageQualityLossEvaluator::weight() const
{
    return LossWeights::IMAGE_QUALITY;
}

namespace {
int32_t truncated(float v)
{
    return tessel::util::internal::truncateToInt32(v);
}
} // namespace

void ImageQualityLossEvaluator::update()
{
    const auto& nodes = requireInitialized(myNodesWithImages, "nodesWithImages");
    internal::util::ImageQualityChecker checker(myMeasurement);
    std::vector<float> scores;
    scores.reserve(nodes.size());
    for (BricNode* n : nodes) {
        float cw = n->width * myTransformation->getScaleX(), ch = n->height * myTransformation->getScaleY();
        if (!n->value || !n->value->getItem())
            throw tessel::internal::InvalidArgument(std::string("Required value was null."));
        const auto* image = imageOf(*n);
        if (!image) {
            scores.push_back(0.0f);
            continue;
        }
        const auto& vision = image->getVisionDescriptors();
        const auto assessment = vision ? vision->imageQualityAssessment() : nullptr;
        if (assessment && std::fmin(assessment->imageSize().getWidth(), assessment->imageSize().getHeight()) >= 1000.0f) {
            float wcm = myMeasurement->convertTo(MeasurementUnit::MM, cw) / 10.0f;
            float hcm = myMeasurement->convertTo(MeasurementUnit::MM, ch) / 10.0f;
            auto item = tessel::data::VisionedMediaItemBuilder()
                            .setId(image->getMediaId())
                            .setWidth(truncated(image->getOriginalWidth()))
                            .setHeight(truncated(image->getOriginalHeight()))
                            .setImageQualityAssessment(assessment)
                            .build();
            auto rating = vision::quality::ai::ImageQualityDetails().getImageQualityRating(
                *item, geometry::Rect(0.0f, 0.0f, image->getOriginalWidth(), image->getOriginalHeight()),
                geometry::Size(wcm, hcm), nullptr);
            scores.push_back(1.0f - rating.score());
        } else {
            scores.push_back(checker.resolutionLoss(cw, ch, image->getOriginalWidth(), image->getOriginalHeight()));
        }
    }
    myQualityScores = std::move(scores);
}

float ImageQualityLossEvaluator::loss()
{
    return meanOf(requireInitialized(myQualityScores, "qualityScores"));
}

bool ImageQualityLossEvaluator::complies()
{
    for (float score : requireInitialized(myQualityScores, "qualityScores"))
        if (!(score < 0.5f))
            return false;
    return true;
}

} // namespace tessel::layout::composition::bric::evaluator
