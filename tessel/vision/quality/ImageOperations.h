#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/BlockResults.h"
#include "data/quality/ImageQualityAssessment.h"
#include "data/quality/ImageQualityParameters.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"
#include "vision/matrix/OpenCVMat.h"

namespace tessel::vision::quality::ai::internal {

// The block-wise technical quality analysis of a grey photo (sharpness,
// noise, texture, JPEG blockiness) and the arithmetic of its rating. Every
// pixel operation goes through the host's matrix tables; every temporary
// matrix is released before an operation returns.
class TESSEL_EXPORT ImageOperations
{
public:
    struct BlockSizes
    {
        int32_t patchSize, hBlocks, wBlocks, overlapH, overlapW, mBlocks;
        bool operator==(const BlockSizes&) const = default;
        std::string toString() const;
    };
    struct SizeFactors
    {
        int32_t hBlocks, wBlocks, mBlocks;
        bool operator==(const SizeFactors&) const = default;
    };
    struct AnalysisResult
    {
        opencv::OpenCVMatPtr smallMat;
        double factor;
    };
    struct PlateauValues
    {
        double rangeFactor, midH, midW, plateauHR, plateauWR, rand;
    };
    struct StdDev
    {
        double mean, stdDev;
    };
    struct EvalIndices
    {
        std::vector<std::array<double, 3>> indicesHigh, indicesLow;
    };
    struct NoiseSpectralResults
    {
        double noise, finegrained;
    };
    struct HighLuminanceResults
    {
        double sharpness, textureloss;
    };
    struct Scores
    {
        double resolution, sharpness, noise, texture, jpeg;
        std::string toString() const;
    };
    struct RatingDetails
    {
        double sharpnessRating, noiseRating, textureRating, resolutionRating, jpegRating;
        float summarizedRating;
        std::string toString() const;
    };

    static constexpr int32_t patchSize = 128;
    static constexpr int32_t rankingSide = 300;
    static constexpr int32_t maxBlocks = 20;

    data::ImageQualityParameters analyze(const opencv::OpenCVMat& gray, const geometry::Size& referenceSize) const;
    AnalysisResult resizeToShorterEdge(const opencv::OpenCVMat& mat, int32_t target) const;
    BlockSizes calculateBlockSizes(int32_t height, int32_t width) const;
    opencv::OpenCVMatPtr absLaplacian(const opencv::OpenCVMat& mat) const;
    std::vector<float> grayHistogram(const opencv::OpenCVMat& mat) const;
    StdDev histogramStdDev(const std::vector<float>& histogram) const;
    int32_t percentileBin(const std::vector<float>& histogram, double percent) const;
    bool isGraphicImage(const opencv::OpenCVMat& mat, bool wholeImage) const;
    std::vector<int32_t> argsort(const std::vector<double>& values) const;
    opencv::OpenCVMatPtr logMagnitudeSpectrum(const opencv::OpenCVMat& mat) const;
    std::vector<float> radialMean(const opencv::OpenCVMat& spectrum) const;
    double weightedSharpness(const std::vector<data::BlockResults>& blocks, int32_t count,
                             const std::vector<double>& weights, double structureThreshold) const;
    geometry::Size matSize(const opencv::OpenCVMat& mat) const;

    // Rating arithmetic.
    int32_t calculateDpi(const geometry::Rect& crop, const geometry::Size& printedSize) const;
    std::vector<double> overlapWeights(const std::vector<data::BlockResults>& blocks, const geometry::Rect& scaledCrop,
                                       int32_t overlapW, int32_t overlapH, int32_t patch) const;
    RatingDetails calculateRatingDetails(const data::ImageQualityAssessment& assessment, const BlockSizes& grid,
                                         const geometry::Size& printedSize, const geometry::Rect& scaledCrop,
                                         const geometry::Rect& crop) const;
};

} // namespace tessel::vision::quality::ai::internal
