#include "entries/ImageQualityEntries.h"

namespace tessel::entries {

std::shared_ptr<ImageQualityDetails> createImageQualityDetails()
{
    return std::make_shared<ImageQualityDetails>();
}

std::shared_ptr<ImageQualityAiEvaluator> createImageQualityAiEvaluator()
{
    return std::make_shared<ImageQualityAiEvaluator>();
}

data::ImageQualityRating getResolutionRating(const ImageQualityDetails& details, const data::VisionedMediaItem& item,
                                             const geometry::Rect& crop, const geometry::Size& printedSize)
{
    return details.getResolutionRating(item, crop, printedSize);
}

std::optional<data::ImageQualityRating> getImageQualityRatingsSafeCall(const ImageQualityDetails& details,
                                                                       const data::VisionedMediaItem& item,
                                                                       const geometry::Rect& crop,
                                                                       const geometry::Size& printedSize,
                                                                       const vision::image::PlatformImage* image)
{
    return vision::quality::ai::getImageQualityRatingsSafeCall(details, item, crop, printedSize, image);
}

std::shared_ptr<data::VisionDescriptorsBuilder> handle(const ImageQualityAiEvaluator& evaluator,
                                                       const vision::image::PlatformImage& image,
                                                       std::shared_ptr<data::VisionDescriptorsBuilder> builder)
{
    return vision::quality::ai::handle(evaluator, image, std::move(builder));
}

std::string imageQualityVersion()
{
    return vision::quality::ai::imageQualityVersion();
}

bool isSupportedVersion(const std::string& text)
{
    return vision::quality::ai::isSupportedVersion(text);
}

} // namespace tessel::entries
