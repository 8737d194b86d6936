#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TesselExport.h"
#include "vision/quality/ImageQuality.h"

// The image-quality entries of the exported function table. The safe ones
// (getImageQualityRatingsSafeCall, handle) store a failure for the host and
// return nothing.
namespace tessel::entries {

struct ImageQualitySlots
{
    static constexpr int32_t detailsCreate = 2320;
    static constexpr int32_t createImageQualityRating = 2321;
    static constexpr int32_t getImageQualityRating = 2322;
    static constexpr int32_t getResolutionRating = 2323;
    static constexpr int32_t evaluatorCreate = 2325;
    static constexpr int32_t evaluate = 2326;
    static constexpr int32_t sizeExceptionCreate = 2328;
    static constexpr int32_t versionObject = 2330;
    static constexpr int32_t version = 2331;
    static constexpr int32_t versionText = 2332;
    static constexpr int32_t handlerCreate = 2334;
    static constexpr int32_t handlerPreferredImageSize = 2335;
    static constexpr int32_t pluginCreate = 2337;
    static constexpr int32_t createHandlerFactory = 2338;
    static constexpr int32_t getImageQualityRatingsSafeCall = 2339;
    static constexpr int32_t handle = 2340;
    static constexpr int32_t imageQualityVersion = 2341;
    static constexpr int32_t isSupportedVersion = 2342;
};

using vision::quality::ai::ImageQualityDetails;
using vision::quality::ai::internal::ImageQualityAiEvaluator;

TESSEL_EXPORT std::shared_ptr<ImageQualityDetails> createImageQualityDetails();
TESSEL_EXPORT std::shared_ptr<ImageQualityAiEvaluator> createImageQualityAiEvaluator();
TESSEL_EXPORT data::ImageQualityRating getResolutionRating(const ImageQualityDetails& details,
                                                           const data::VisionedMediaItem& item,
                                                           const geometry::Rect& crop, const geometry::Size& printedSize);
TESSEL_EXPORT std::optional<data::ImageQualityRating>
getImageQualityRatingsSafeCall(const ImageQualityDetails& details, const data::VisionedMediaItem& item,
                               const geometry::Rect& crop, const geometry::Size& printedSize,
                               const vision::image::PlatformImage* image);
TESSEL_EXPORT std::shared_ptr<data::VisionDescriptorsBuilder>
handle(const ImageQualityAiEvaluator& evaluator, const vision::image::PlatformImage& image,
       std::shared_ptr<data::VisionDescriptorsBuilder> builder);
TESSEL_EXPORT std::string imageQualityVersion();
TESSEL_EXPORT bool isSupportedVersion(const std::string& text);

} // namespace tessel::entries
