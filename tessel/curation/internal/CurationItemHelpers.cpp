#include "curation/internal/CurationItemHelpers.h"

#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "data/media/MediaItemFunctions.h"
#include "data/vision/ConvenienceClassification.h"

namespace tessel::curation::internal {

float mediaScore(const CuratedMediaItem& item)
{
    if (const auto rank = item.rankInScene())
        return *rank;
    if (const auto score = item.scoreInScene())
        return *score;
    if (const auto aesthetics = item.aestheticsScore())
        return *aesthetics;
    return 0.0f;
}

bool isConvenience(const tessel::data::VisionDescriptors& item)
{
    const auto& classification = item.convenienceClassification();
    return classification && classification->confidence() > tessel::data::ConvenienceClassification::convenienceThreshold;
}

bool isBlurry(const tessel::data::VisionDescriptors& item)
{
    const auto& assessment = item.imageQualityAssessment();
    if (!assessment)
        return false;
    const auto& parameters = assessment->parameters();
    return !parameters.isGraphic() && parameters.sharpness() < 1.6;
}

bool isLowResolution(const tessel::data::MediaItem& item)
{
    return tessel::data::effectiveWidth(item) < 1601 && tessel::data::effectiveHeight(item) < 1601;
}

DateTime dateTime(const tessel::data::MediaItem& item)
{
    return DateTime::fromEpochMillis(item.timestamp());
}

int32_t roundHalfUp(float x)
{
    if (std::isnan(x))
        throw tessel::internal::InvalidArgument("Cannot round NaN value.");
    // In double the sum is exact for every float, so halves really go up.
    const double rounded = std::floor(static_cast<double>(x) + 0.5);
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

float roundTo(float x, int32_t k)
{
    float scale = 1.0f;
    for (int32_t i = 0; i < k; ++i)
        scale *= 10.0f;
    return static_cast<float>(roundHalfUp(x * scale)) / scale;
}

} // namespace tessel::curation::internal
