#include "vision/quality/ImageQuality.h"

#include <algorithm>

#include "base/SafeOperations.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/quality/OwnedMat.h"

namespace tessel::vision::quality::ai {

using internal::OwnedMat;

namespace {

// The grey copy of a host image, released by the caller.
OwnedMat grayOf(const image::PlatformImage& image)
{
    OwnedMat colour(opencv::openCVMatUtil().fromPlatformImage(image));
    return OwnedMat(colour->cvtColor(opencv::internal::OpenCVColorConversion::BGR2GRAY));
}

bool largeEnough(const image::PlatformImage& image)
{
    return image.width() >= ImageQualityCurationHandler::minimumSide
           && image.height() >= ImageQualityCurationHandler::minimumSide;
}

} // namespace

data::ImageQualityAssessment internal::ImageQualityAiEvaluator::evaluate(const opencv::OpenCVMat& gray) const
{
    const geometry::Size S = myOperations.matSize(gray);
    const int32_t target = std::min(S.getWidth(), S.getHeight()) < 2000.0f ? 1000 : 2000;
    OwnedMat small(myOperations.resizeToShorterEdge(gray, target).smallMat);
    const data::ImageQualityParameters P = myOperations.analyze(*small, myOperations.matSize(*small));
    return data::ImageQualityAssessment(P, S);
}

data::VisionDescriptorsPtr ImageQualityCurationHandler::handle(const image::PlatformImage& image,
                                                               const request::VisionEvaluatorRequest& request)
{
    data::VisionDescriptorsBuilder builder;
    if (largeEnough(image) && request.withImageQualityAssessment()) {
        OwnedMat gray = grayOf(image);
        auto assessment = std::make_shared<const data::ImageQualityAssessment>(myEvaluator.evaluate(*gray));
        builder.setImageQualityAssessment(request.withImageQualityAssessment() ? assessment : nullptr);
    }
    return builder.build();
}

const ImageQualityVersion& ImageQualityVersion::instance()
{
    static const ImageQualityVersion theInstance;
    return theInstance;
}

data::SemVer ImageQualityVersion::version() const
{
    return data::SemVer::Companion::parse("1.3.54");
}

std::string ImageQualityVersion::versionText() const
{
    return version().toString();
}

std::shared_ptr<data::VisionDescriptorsBuilder> handle(const internal::ImageQualityAiEvaluator& evaluator,
                                                       const image::PlatformImage& image,
                                                       std::shared_ptr<data::VisionDescriptorsBuilder> builder)
{
    return tessel::internal::runSafely([&] {
        if (largeEnough(image)) {
            OwnedMat gray = grayOf(image);
            builder->setImageQualityAssessment(
                std::make_shared<const data::ImageQualityAssessment>(evaluator.evaluate(*gray)));
        }
        return builder;
    });
}

std::optional<data::ImageQualityRating> getImageQualityRatingsSafeCall(const ImageQualityDetails& details,
                                                                       const data::VisionedMediaItem& item,
                                                                       const geometry::Rect& crop,
                                                                       const geometry::Size& printedSize,
                                                                       const image::PlatformImage* image)
{
    return tessel::internal::runSafely([&] { return details.getImageQualityRating(item, crop, printedSize, image); });
}

std::string imageQualityVersion()
{
    return ImageQualityVersion::instance().versionText();
}

bool isSupportedVersion(const std::string& text)
{
    return data::SemVer::Companion::parse(text).compareTo(ImageQualityVersion::instance().version()) >= 0;
}

} // namespace tessel::vision::quality::ai
