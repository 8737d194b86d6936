#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TesselExport.h"
#include "data/SemVer.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "vision/quality/ImageQualityAiEvaluator.h"
#include "vision/quality/ImageQualityDetails.h"
#include "vision/request/VisionEvaluator.h"

namespace tessel::vision::quality::ai {

// The request handler that stores the grey-level analysis of a photo.
class TESSEL_EXPORT ImageQualityCurationHandler : public VisionEvaluatorRequestHandler
{
public:
    static constexpr int32_t minimumSide = 512;

    // Nothing for images below 512 pixels on a side or when the request does not ask.
    data::VisionDescriptorsPtr handle(const image::PlatformImage& image,
                                      const request::VisionEvaluatorRequest& request) override;
    int32_t preferredImageSize() const override { return minimumSide; }

private:
    internal::ImageQualityAiEvaluator myEvaluator;
};

class TESSEL_EXPORT ImageQualityCurationHandlerFactory : public VisionEvaluatorRequestHandlerFactory
{
public:
    VisionEvaluatorRequestHandlerPtr create() const override
    {
        return std::make_shared<ImageQualityCurationHandler>();
    }
};

// The vision plug-in of the image-quality analysis.
class TESSEL_EXPORT ImageQuality : public VisionEvaluatorPlugin
{
public:
    VisionEvaluatorRequestHandlerFactoryPtr createHandlerFactory() const override
    {
        return std::make_shared<ImageQualityCurationHandlerFactory>();
    }
};

// The version of the image-quality algorithm.
class TESSEL_EXPORT ImageQualityVersion
{
public:
    static const ImageQualityVersion& instance();
    data::SemVer version() const;
    std::string versionText() const;
};

// The analysis of a grey copy of the image stored in the builder (unchanged
// for images below 512 pixels on a side); nothing on failure, the failure
// stored for the host.
TESSEL_EXPORT std::shared_ptr<data::VisionDescriptorsBuilder>
handle(const internal::ImageQualityAiEvaluator& evaluator, const image::PlatformImage& image,
       std::shared_ptr<data::VisionDescriptorsBuilder> builder);
// The rating; nothing on failure, the failure stored for the host.
TESSEL_EXPORT std::optional<data::ImageQualityRating>
getImageQualityRatingsSafeCall(const ImageQualityDetails& details, const data::VisionedMediaItem& item,
                               const geometry::Rect& crop, const geometry::Size& printedSize,
                               const image::PlatformImage* image);
TESSEL_EXPORT std::string imageQualityVersion();
// Whether the version text is at least the algorithm's version; a malformed text fails.
TESSEL_EXPORT bool isSupportedVersion(const std::string& text);

} // namespace tessel::vision::quality::ai
