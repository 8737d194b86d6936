#include "vision/quality/ImageQualityDetails.h"

#include <algorithm>
#include <cmath>

#include "data/media/MediaItemFunctions.h"
#include "util/Truncate.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/quality/ImageQualitySizeException.h"
#include "vision/quality/ImageQualitySmileyCalculator.h"
#include "vision/quality/OwnedMat.h"
#include "vision/quality/ScoreCalculator.h"

namespace tessel::vision::quality::ai {

using data::ImageQualityRating;
using data::ImageQualitySmiley;
using geometry::Rect;
using geometry::Size;
using internal::ImageOperations;
using internal::OwnedMat;
using internal::ScoreCalculator;
using internal::shorterSide;
using util::internal::truncateToInt32;

namespace {

Rect scaled(const Rect& r, float s)
{
    return Rect(r.getLeft() * s, r.getTop() * s, r.getWidth() * s, r.getHeight() * s);
}

double sum(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

} // namespace

ImageQualityRating ImageQualityDetails::createImageQualityRating(bool detailed, const Rect& rect, const Size& itemSize,
                                                                 const Size& size, double summarized, double sharpness,
                                                                 double noise, double texture, double jpeg,
                                                                 double resolution) const
{
    const int32_t dpi = myOperations.calculateDpi(rect, size);
    const internal::ImageQualitySmileyCalculator smileys;
    const bool allUnrated = sharpness == -1 && noise == -1 && texture == -1 && jpeg == -1;
    if (shorterSide(itemSize) >= 512 && std::min(rect.getWidth(), rect.getHeight()) >= 256 && !allUnrated)
        return ImageQualityRating(float(summarized), float(sharpness), float(noise), float(texture), float(jpeg),
                                  float(resolution), detailed, smileys.ratingSmiley(size, summarized),
                                  smileys.ratingSmiley(size, sharpness), smileys.ratingSmiley(size, noise),
                                  smileys.ratingSmiley(size, texture), smileys.ratingSmiley(size, jpeg),
                                  smileys.resolutionSmiley(size, dpi));
    const ImageQualitySmiley grade = smileys.resolutionSmiley(size, dpi);
    return ImageQualityRating(float(resolution), -1, -1, -1, -1, float(resolution), detailed, grade,
                              ImageQualitySmiley::NONE, ImageQualitySmiley::NONE, ImageQualitySmiley::NONE,
                              ImageQualitySmiley::NONE, grade);
}

ImageQualityRating ImageQualityDetails::getResolutionRating(const data::VisionedMediaItem& item, const Rect& rect,
                                                            const Size& size) const
{
    const double res = ScoreCalculator().resolutionScore(myOperations.calculateDpi(rect, size), shorterSide(size));
    return createImageQualityRating(false, rect, data::effectiveSize(item), size, res, -1, -1, -1, -1, res);
}

ImageQualityRating ImageQualityDetails::getImageQualityRating(const data::VisionedMediaItem& item, const Rect& rect,
                                                              const Size& size, const image::PlatformImage* image) const
{
    const data::ImageQualityAssessmentPtr& A = item.imageQualityAssessment();
    if (item.width() >= 1000 && item.height() >= 1000) {
        if (A && shorterSide(A->imageSize()) < 1000)
            throw ImageQualitySizeException(truncateToInt32(A->imageSize().getWidth()), truncateToInt32(A->imageSize().getHeight()));
        if (image) {
            const int32_t w = image->width(), h = image->height();
            if (w < 1000 || h < 1000)
                throw ImageQualitySizeException(w, h);
        }
    }
    if (std::min(rect.getWidth(), rect.getHeight()) < 256 || (A && A->parameters().isGraphic())
        || shorterSide(data::effectiveSize(item)) < 512 || !A)
        return getResolutionRating(item, rect, size);

    const float scale = A->imageSize().getHeight() / float(item.height());
    const Rect R = scaled(rect, scale);
    const ImageOperations::BlockSizes G =
        myOperations.calculateBlockSizes(truncateToInt32(A->imageSize().getHeight()), truncateToInt32(A->imageSize().getWidth()));
    const auto& highBlocks = A->parameters().highLumBlockResults();
    const auto& lowBlocks = A->parameters().lowLumBlockResults();
    const bool fewHigh = sum(myOperations.overlapWeights(highBlocks, R, G.overlapW, G.overlapH, G.patchSize)) <= 1;
    const bool fewLow =
        lowBlocks.empty() || sum(myOperations.overlapWeights(lowBlocks, R, G.overlapW, G.overlapH, G.patchSize)) <= 1;
    const bool usable = A->imageSize().getWidth() >= 1000 || A->imageSize().getHeight() >= 1000
                        || (truncateToInt32(A->imageSize().getWidth()) == item.width()
                            && truncateToInt32(A->imageSize().getHeight()) == item.height());

    std::optional<ImageOperations::RatingDetails> details;
    if (usable && !fewHigh && !fewLow) {
        details = myOperations.calculateRatingDetails(*A, G, size, R, rect);
    } else if (usable && image) {
        OwnedMat M(opencv::openCVMatUtil().fromPlatformImage(*image));
        const int32_t mRows = M->height(), mCols = M->width();
        const float s2 = mRows < item.height() ? float(mRows) / float(item.height()) : scale;
        const Rect R2 = scaled(rect, s2);
        const int32_t target = std::min(mRows, mCols) < 2000 ? 1000 : 2000;
        const ImageOperations::AnalysisResult reduced = myOperations.resizeToShorterEdge(*M, target);
        OwnedMat small(reduced.smallMat);
        if (small->channels() > 1)
            small = OwnedMat(small->cvtColor(opencv::internal::OpenCVColorConversion::BGR2GRAY));
        const double f = reduced.factor;
        const int32_t sRows = small->height(), sCols = small->width();
        const int32_t rowStart = truncateToInt32(std::max(0.0, R2.getTop() / f));
        const int32_t rowEnd = truncateToInt32(std::min(double(sRows), (double(R2.getTop()) + R2.getHeight()) / f));
        const int32_t colStart = truncateToInt32(std::max(0.0, R2.getLeft() / f));
        const int32_t colEnd = truncateToInt32(std::min(double(sCols), (double(R2.getLeft()) + R2.getWidth()) / f));
        const opencv::OpenCVMatPtr crop =
            small->subMat(rowStart, std::max(rowStart, rowEnd), colStart, std::max(colStart, colEnd));
        const Size mSize = myOperations.matSize(*M);
        const data::ImageQualityParameters P = myOperations.analyze(*crop, mSize);
        const ScoreCalculator calculator;
        const ImageOperations::Scores scores =
            calculator.calculateScores(mSize, myOperations.calculateDpi(rect, size), P.sharpness(), P.noise(),
                                       P.texture(), P.jpeg(), shorterSide(size));
        const float summarized =
            calculator.summarizeRating(scores.sharpness, scores.noise, scores.texture, scores.resolution);
        details = ImageOperations::RatingDetails{scores.sharpness, scores.noise,  scores.texture,
                                                 scores.resolution, scores.jpeg, summarized};
    }
    if (!details)
        return getResolutionRating(item, rect, size);
    return createImageQualityRating(true, rect, data::effectiveSize(item), size, details->summarizedRating,
                                    details->sharpnessRating, details->noiseRating, details->textureRating,
                                    details->jpegRating, details->resolutionRating);
}

} // namespace tessel::vision::quality::ai
