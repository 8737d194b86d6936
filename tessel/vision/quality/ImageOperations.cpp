#include "vision/quality/ImageOperations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "util/NumberText.h"
#include "util/Truncate.h"
#include "vision/matrix/OpenCVCore.h"
#include "vision/matrix/OpenCVImgProc.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/matrix/OpenCVScalarUtil.h"
#include "vision/quality/OwnedMat.h"
#include "vision/quality/ScoreCalculator.h"
#include "vision/quality/ImageQualitySmileyCalculator.h"

namespace tessel::vision::quality::ai::internal {

using data::BlockResults;
using data::CorrectionFactors;
using data::ImageQualityParameters;
using geometry::Rect;
using geometry::Size;
using namespace opencv;
using util::internal::truncateToInt32;

namespace {

double nanMin(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b);
}

int32_t blockCount(int32_t n)
{
    return n < 2 ? 1 : n < 7 ? 2 : std::min(truncateToInt32(n / 3.0), ImageOperations::maxBlocks);
}

const BlockResults& zeroBlock()
{
    static const BlockResults block(0, 0, 0, 0, CorrectionFactors(0, 0, 0), 0, 0, 0, false);
    return block;
}

const BlockResults& neutralBlock()
{
    static const BlockResults block(0, 0, 0, 0, CorrectionFactors(1, 1, 1), 0, 0, 0, false);
    return block;
}

int32_t truncatedSum(const std::vector<float>& hist, int32_t from, int32_t to)
{
    int32_t sum = 0;
    for (int32_t i = from; i <= to && i < int32_t(hist.size()); ++i)
        sum += truncateToInt32(double(hist[size_t(i)]));
    return sum;
}

ImageQualityParameters graphicResult(const std::vector<BlockResults>& high, const std::vector<BlockResults>& low)
{
    return ImageQualityParameters(0, 0, 0, 0, 0, 0, true, high, low);
}

double readOne(const OpenCVMat& mat, int32_t row, int32_t column)
{
    std::vector<float> one(1);
    mat.get(row, column, one);
    return one[0];
}

} // namespace

std::string ImageOperations::BlockSizes::toString() const
{
    return "BlockSizes(patchSize=" + std::to_string(patchSize) + ", hBlocks=" + std::to_string(hBlocks)
           + ", wBlocks=" + std::to_string(wBlocks) + ", overlapH=" + std::to_string(overlapH)
           + ", overlapW=" + std::to_string(overlapW) + ", mBlocks=" + std::to_string(mBlocks) + ")";
}

std::string ImageOperations::Scores::toString() const
{
    using util::internal::doubleText;
    return "Scores(resolution=" + doubleText(resolution) + ", sharpness=" + doubleText(sharpness)
           + ", noise=" + doubleText(noise) + ", texture=" + doubleText(texture) + ", jpeg=" + doubleText(jpeg) + ")";
}

std::string ImageOperations::RatingDetails::toString() const
{
    using util::internal::doubleText;
    return "RatingDetails(sharpnessRating=" + doubleText(sharpnessRating) + ", noiseRating=" + doubleText(noiseRating)
           + ", textureRating=" + doubleText(textureRating) + ", resolutionRating=" + doubleText(resolutionRating)
           + ", jpegRating=" + doubleText(jpegRating) + ", summarizedRating="
           + util::internal::floatText(summarizedRating) + ")";
}

ImageOperations::BlockSizes ImageOperations::calculateBlockSizes(int32_t h, int32_t w) const
{
    BlockSizes b{};
    b.patchSize = patchSize;
    b.hBlocks = h / patchSize + 1;
    b.wBlocks = w / patchSize + 1;
    b.overlapH = h < patchSize ? 0 : (b.hBlocks * patchSize - h) / (h / patchSize) + 1;
    b.overlapW = w < patchSize ? 0 : (b.wBlocks * patchSize - w) / (w / patchSize) + 1;
    b.mBlocks = blockCount(b.hBlocks * b.wBlocks);
    return b;
}

ImageOperations::AnalysisResult ImageOperations::resizeToShorterEdge(const OpenCVMat& m, int32_t t) const
{
    const int32_t hm = m.height(), wm = m.width();
    if (t < hm && t < wm) {
        if (wm < hm) {
            const double factor = double(wm) / t;
            return {m.resize(t, truncateToInt32(hm / factor), OpenCVInterpolationType::LINEAR), factor};
        }
        const double factor = double(hm) / t;
        return {m.resize(truncateToInt32(wm / factor), t, OpenCVInterpolationType::LINEAR), factor};
    }
    return {m.copy(), 1.0};
}

OpenCVMatPtr ImageOperations::absLaplacian(const OpenCVMat& m) const
{
    OwnedMat dst(openCVMatUtil().empty());
    openCVImgProc().laplace(m, *dst, OpenCVDepthType::CV_32F);
    openCVCore().abs(*dst, *dst);
    return dst.take();
}

std::vector<float> ImageOperations::grayHistogram(const OpenCVMat& m) const
{
    OwnedMat hist(openCVMatUtil().empty());
    OwnedMat mask(openCVMatUtil().empty());
    openCVImgProc().calcHistogram(m, *hist, *mask, {0}, {256}, {0.0f, 255.0f});
    std::vector<float> values(size_t(std::max(0, hist->height() * hist->width())));
    hist->get(0, 0, values);
    return values;
}

ImageOperations::StdDev ImageOperations::histogramStdDev(const std::vector<float>& hist) const
{
    const size_t bins = std::min<size_t>(255, hist.size());
    double total = 0, weighted = 0;
    for (size_t i = 0; i < bins; ++i) {
        total += hist[i];
        weighted += double(i) * hist[i];
    }
    const double mean = total > 0 ? weighted / total : 0.0;
    double squares = 0;
    for (size_t i = 0; i < bins; ++i)
        squares += hist[i] * (double(i) - mean) * (double(i) - mean);
    return {mean, std::sqrt(squares / total)};
}

int32_t ImageOperations::percentileBin(const std::vector<float>& hist, double p) const
{
    double total = 0;
    for (float v : hist)
        total += v;
    const double target = total * p / 100.0;
    if (!(target > 0))
        return 0;
    int64_t running = 0;
    for (size_t i = 0; i < hist.size(); ++i) {
        running += truncateToInt32(double(hist[i]));
        if (double(running) >= target)
            return int32_t(i + 1);
    }
    return int32_t(hist.size());
}

bool ImageOperations::isGraphicImage(const OpenCVMat& m, bool whole) const
{
    const double threshold = whole ? 0.001 : 0.00125;
    const std::vector<float> hist = grayHistogram(m);
    const double pixels = double(m.width()) * double(m.height());
    int32_t k = 0, lo = -1, hi = -1;
    for (int32_t i = 0; i < 255 && i < int32_t(hist.size()); ++i) {
        if (hist[size_t(i)] / pixels > threshold) {
            ++k;
            if (lo < 0)
                lo = i;
            hi = i;
        }
    }
    return k < 25 || (k <= 49 && double(hi - lo) / k > 1.5);
}

std::vector<int32_t> ImageOperations::argsort(const std::vector<double>& values) const
{
    std::vector<int32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return values[size_t(a)] < values[size_t(b)]; });
    return order;
}

OpenCVMatPtr ImageOperations::logMagnitudeSpectrum(const OpenCVMat& m) const
{
    const OpenCVCore& core = openCVCore();
    const OpenCVMatUtil& util = openCVMatUtil();
    const int32_t rows = m.height(), cols = m.width();
    const int32_t r = core.getOptimalDFTSize(rows), c = core.getOptimalDFTSize(cols);
    OwnedMat padded(util.empty());
    core.copyMakeBorder(m, *padded, 0, r - rows, 0, c - cols, OpenCVBorderType::BORDER_CONSTANT);
    if (padded->type() != OpenCVType::CV_32FC1)
        padded = OwnedMat(padded->convertTo(OpenCVDepthType::CV_32F));
    OwnedMat zeros(util.zeros(padded->height(), padded->width(), OpenCVType::CV_32FC1));
    std::vector<OpenCVMatPtr> planes = {padded.get(), zeros.get()};
    OwnedMat complex(util.empty());
    core.merge(planes, *complex);
    // The merged sources now belong to the complex input.
    padded.take();
    zeros.take();
    // The transform's destination is allocated by the transform itself.
    OwnedMat transform(util.empty());
    core.dft(*complex, *transform);
    core.split(*transform, planes);
    core.magnitude(*planes[0], *planes[1], *planes[0]);
    OwnedMat plusOne(planes[0]->plus(*openCVScalarUtil().createAll(1.0)));
    const int32_t evenRows = plusOne->height() & ~1, evenCols = plusOne->width() & ~1;
    OpenCVMatPtr view = plusOne->subMat(0, evenRows, 0, evenCols);
    OwnedMat spectrum(view->copy());
    core.log(*spectrum, *spectrum);
    complex.reset();
    plusOne.reset();

    const int32_t cx = spectrum->width() / 2, cy = spectrum->height() / 2;
    OpenCVMatPtr q0 = spectrum->subMat(0, cy, 0, cx);
    OpenCVMatPtr q1 = spectrum->subMat(0, cy, cx, 2 * cx);
    OpenCVMatPtr q2 = spectrum->subMat(cy, 2 * cy, 0, cx);
    OpenCVMatPtr q3 = spectrum->subMat(cy, 2 * cy, cx, 2 * cx);
    const auto swap = [](OpenCVMat& a, OpenCVMat& b) {
        OwnedMat tmp(a.copy());
        b.copyTo(a);
        tmp->copyTo(b);
    };
    swap(*q0, *q3);
    swap(*q1, *q2);
    transform.reset();
    core.normalize(*spectrum, *spectrum, 0.0, 1.0, OpenCVNormType::NORM_MIN_MAX);
    return spectrum.take();
}

std::vector<float> ImageOperations::radialMean(const OpenCVMat& s) const
{
    const int32_t rows = s.height(), cols = s.width();
    std::vector<float> distance(size_t(rows) * size_t(cols));
    float maxDistance = 0.0f;
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < cols; ++j) {
            const float di = float(i) - float(rows) * 0.5f, dj = float(j) - float(cols) * 0.5f;
            const float d = std::sqrt(di * di + dj * dj);
            distance[size_t(i) * size_t(cols) + size_t(j)] = d;
            maxDistance = std::max(maxDistance, d);
        }
    const int32_t bins = truncateToInt32(std::ceil(double(maxDistance))) + 1;
    std::vector<float> values(distance.size());
    s.get(0, 0, values);
    std::vector<double> sum(size_t(bins), 0.0);
    std::vector<int32_t> count(size_t(bins), 0);
    for (size_t k = 0; k < values.size(); ++k) {
        const size_t bin = size_t(truncateToInt32(double(distance[k])));
        sum[bin] += values[k];
        ++count[bin];
    }
    std::vector<float> result(size_t(bins), 0.0f);
    for (size_t b = 0; b < result.size(); ++b)
        if (count[b] != 0)
            result[b] = float(sum[b] / count[b]);
    return result;
}

double ImageOperations::weightedSharpness(const std::vector<BlockResults>& blocks, int32_t n,
                                          const std::vector<double>& weights, double thr) const
{
    const int32_t target = n < 4 ? n : truncateToInt32(n * 0.5);
    if (target == 0)
        return NAN;
    if (target < 0 || n <= 0)
        return 0.0;
    double sumS = 0, wS = 0, sumN = 0, wN = 0;
    int32_t countS = 0, used = 0;
    for (int32_t i = 0; i < n && i < int32_t(blocks.size()); ++i) {
        const BlockResults& b = blocks[size_t(i)];
        const double w = i >= int32_t(weights.size()) || b.rawSharpness() == 0 ? 0.0 : weights[size_t(i)];
        const double base = b.rawSharpness() * b.corrFactors().clippingFactor() * b.corrFactors().lightCorrection();
        if (b.structure() > thr && !b.isGraphic()) {
            sumS += base * b.corrFactors().contrastEdgeFactor() * w;
            ++countS;
            if (w > 0)
                wS += w;
        } else if (!b.isGraphic()) {
            sumN += base * w;
            if (w > 0)
                wN += w;
        }
        if (w > 0.5)
            ++used;
        if (used >= target)
            break;
    }
    if (countS == target || (countS > 2 && wS > 0))
        return sumS / wS;
    return wN > 0 ? sumN / wN : 0.0;
}

Size ImageOperations::matSize(const OpenCVMat& m) const
{
    return Size(float(m.width()), float(m.height()));
}

ImageQualityParameters ImageOperations::analyze(const OpenCVMat& M, const Size& S) const
{
    const int32_t rows = M.height(), cols = M.width();

    // 1. The ranking image.
    const double bQ = rows > rankingSide && cols > rankingSide ? std::min(rows, cols) / double(rankingSide) : 1.0;
    OwnedMat small;
    {
        OwnedMat laplacian(absLaplacian(M));
        small = OwnedMat(resizeToShorterEdge(*laplacian, rankingSide).smallMat);
    }
    const int32_t sRows = small->height(), sCols = small->width();

    // 2. The grid on the ranking image.
    const BlockSizes G = calculateBlockSizes(rows, cols);
    const int32_t p = truncateToInt32(128.0 / bQ + 0.5);
    const auto step = [p](int32_t blocks, int32_t extent) {
        if (p < extent && blocks > 1)
            return p - ((blocks * p - extent) / (blocks - 1) + 1);
        return p;
    };
    const int32_t stepH = step(G.hBlocks, sRows), stepW = step(G.wBlocks, sCols);

    // 3. Centre weighting.
    PlateauValues pv{};
    pv.midH = G.hBlocks * 0.5;
    pv.midW = G.wBlocks * 0.5;
    pv.plateauHR = G.hBlocks * 0.3;
    pv.plateauWR = G.wBlocks * 0.3;
    pv.rand = pv.midH != 0.5 && pv.midW != 0.5
                  ? 1.0 / ((pv.midW - 0.5) * (pv.midW - 0.5) / (pv.plateauWR * pv.plateauWR)
                           + (pv.midH - 0.5) * (pv.midH - 0.5) / (pv.plateauHR * pv.plateauHR))
                  : 0.0;
    pv.rangeFactor = 1.0 - pv.rand;

    // 4. Ranking of the cells.
    const int32_t cells = G.hBlocks * G.wBlocks;
    std::vector<double> weighted(size_t(cells), 0.0), raw(size_t(cells), 0.0);
    for (int32_t i = 0; i < G.hBlocks; ++i)
        for (int32_t j = 0; j < G.wBlocks; ++j) {
            const int32_t k = i * G.wBlocks + j;
            const int32_t rowStart = i * stepH, colStart = j * stepW;
            if (!(rowStart >= 1 && colStart >= 1 && rowStart + p < sRows && colStart + p < sCols))
                continue;
            OpenCVMatPtr view = small->subMat(rowStart, rowStart + p, colStart, colStart + p);
            const double sd = histogramStdDev(grayHistogram(*view)).stdDev;
            const double d = (pv.midW - j - 0.5) * (pv.midW - j - 0.5) / (pv.plateauWR * pv.plateauWR)
                             + (pv.midH - i - 0.5) * (pv.midH - i - 0.5) / (pv.plateauHR * pv.plateauHR);
            const double w = d > 1 ? 1.0 / d : 1.0;
            weighted[size_t(k)] = (1.0 / pv.rangeFactor) * (w - pv.rand) * sd;
            raw[size_t(k)] = sd;
        }

    // 5. Order: most detailed first, flattest first.
    EvalIndices indices;
    const std::vector<int32_t> byWeighted = argsort(weighted), byRaw = argsort(raw);
    for (int32_t q = 0; q < cells; ++q) {
        const int32_t h = byWeighted[size_t(cells - 1 - q)], l = byRaw[size_t(q)];
        indices.indicesHigh.push_back({double(h / G.wBlocks), double(h % G.wBlocks), weighted[size_t(h)]});
        indices.indicesLow.push_back({double(l / G.wBlocks), double(l % G.wBlocks), raw[size_t(l)]});
    }
    small.reset();

    // 6. Placeholders of the graphic results.
    SizeFactors sf{truncateToInt32(rows / 128.0), truncateToInt32(cols / 128.0), 0};
    sf.mBlocks = blockCount(sf.hBlocks * sf.wBlocks);
    const std::vector<BlockResults> zeros(size_t(sf.mBlocks), zeroBlock());

    // 7. A graphic as a whole.
    if (isGraphicImage(M, true))
        return graphicResult(zeros, zeros);

    // 8. The detailed blocks.
    const OpenCVImgProc& imgProc = openCVImgProc();
    const OpenCVCore& core = openCVCore();
    std::vector<BlockResults> high(size_t(G.mBlocks), neutralBlock());
    std::vector<int32_t> structures;
    int32_t graphicCount = 0;
    double sumJpeg = 0, sumTexture = 0;
    const bool largeReference = std::min(S.getWidth(), S.getHeight()) >= 2000.0f;
    const auto blockAt = [&](const std::array<double, 3>& index) -> OpenCVMatPtr {
        const int32_t rowStart = truncateToInt32(index[0]) * (patchSize - G.overlapH);
        const int32_t colStart = truncateToInt32(index[1]) * (patchSize - G.overlapW);
        if (rowStart < 0 || colStart < 0 || rowStart + patchSize > rows || colStart + patchSize > cols)
            return nullptr;
        return M.subMat(rowStart, rowStart + patchSize, colStart, colStart + patchSize);
    };
    for (int32_t q = 0; q < G.mBlocks && q < int32_t(indices.indicesHigh.size()); ++q) {
        const std::array<double, 3>& index = indices.indicesHigh[size_t(q)];
        const OpenCVMatPtr B = blockAt(index);
        if (!B)
            continue;
        OwnedMat lapM;
        {
            OwnedMat blurred(openCVMatUtil().empty());
            imgProc.medianBlur(*B, *blurred, 3);
            lapM = OwnedMat(absLaplacian(*blurred));
        }
        OwnedMat lapB(absLaplacian(*B));
        const bool graphic = isGraphicImage(*B, false);
        if (graphic)
            ++graphicCount;

        double jpegB, textureB;
        {
            OwnedMat magnitudes(logMagnitudeSpectrum(*lapB));
            const double avg6 = (readOne(*magnitudes, 64, 16) + readOne(*magnitudes, 16, 64) + readOne(*magnitudes, 64, 32)
                                 + readOne(*magnitudes, 32, 64) + readOne(*magnitudes, 64, 48) + readOne(*magnitudes, 48, 64))
                                / 6.0;
            const double meanMagnitude = core.meanStdDev(*magnitudes).mean().get(0);
            jpegB = avg6 / meanMagnitude;
            const std::vector<float> prof = radialMean(*magnitudes);
            double slope = 0;
            for (int32_t i = 38; i <= 63; ++i)
                slope += double(prof[size_t(i)]) - double(prof[size_t(i - 1)]);
            slope = slope / 26.0 * 1000.0;
            textureB = std::fabs(slope);
        }
        sumJpeg += jpegB;
        sumTexture += textureB;

        const std::vector<float> hM = grayHistogram(*lapM), hL = grayHistogram(*lapB), hB = grayHistogram(*B);
        lapM.reset();
        lapB.reset();
        const double rawSharpness = std::log(histogramStdDev(hM).stdDev + 1.0);
        const StdDev blockStats = histogramStdDev(hB);
        const double mean = blockStats.mean, contrast = blockStats.stdDev;
        const int32_t p99 = percentileBin(hB, 99), o = percentileBin(hL, 99);
        structures.push_back(o);
        const int32_t edges = truncatedSum(hL, 20, 254);
        const int32_t white = truncateToInt32(double(hB[252] + hB[253] + hB[254] + hB[255]));

        const double light = mean < 80 && p99 > 220 && o <= 119 ? 50.0 / (p99 - mean) : 1.0;
        const double clipping = o > 119 ? 1.0 : 1.0 - 0.3 / (100.0 * std::exp(-0.01 * white) + 1.0);
        const double cM = mean < 50 ? 1.0 : 2.0 - 1.0 / (25.0 * std::exp(-0.2 * contrast) + 1.0);
        double cD;
        if (!largeReference || white > 99)
            cD = 1.0;
        else if (mean > 80 && contrast > 30 && edges <= 7999)
            cD = 2.0 - 1.0 / (1500.0 * std::exp(-0.005 * edges) + 1.0);
        else if (o > 149 || edges < 8001)
            cD = 1.0;
        else
            cD = 1.0 - 0.2 / (150000.0 * std::exp(-0.0008 * edges) + 1.0);
        const double edgeFactor = cD > 1 ? (cM < cD ? cD : cD < cM ? cM : cM * cD) : cM * cD;
        high[size_t(q)] = BlockResults(truncateToInt32(index[0]), truncateToInt32(index[1]), rawSharpness, o,
                                       CorrectionFactors(light, clipping, edgeFactor), textureB, jpegB, 0.0, graphic);
    }

    // 9. Mostly graphic blocks.
    if (G.mBlocks < 2 * graphicCount)
        return graphicResult(high, zeros);

    // 10. The detail summary.
    const int32_t m = G.mBlocks;
    const double texture = std::log(sumTexture / m + 1.0);
    const double jpeg = sumJpeg / m;
    std::sort(structures.begin(), structures.end());
    const size_t t90Index = size_t(truncateToInt32(structures.size() * 0.9));
    const double t90 = t90Index < structures.size() ? structures[t90Index] : 0.0;
    double structureMean = 0;
    for (int32_t s : structures)
        structureMean += s;
    structureMean /= double(structures.size());
    double structureSquares = 0;
    for (int32_t s : structures)
        structureSquares += (s - structureMean) * (s - structureMean);
    const double sdS = std::sqrt(structureSquares / double(structures.size()));
    const double structThr = t90 - sdS;
    const double sharpness = weightedSharpness(high, m, std::vector<double>(size_t(m), 1.0), structThr);

    // 11. The flat blocks: noise.
    std::vector<BlockResults> low(size_t(m), neutralBlock());
    std::vector<double> values;
    int32_t stored = 0;
    for (int32_t q = 0; stored < m && q < cells; ++q) {
        const std::array<double, 3>& index = indices.indicesLow[size_t(q)];
        const OpenCVMatPtr B = blockAt(index);
        if (!B)
            continue;
        const double rawStd = index[2];
        const std::vector<float> hB = grayHistogram(*B);
        const StdDev stats = histogramStdDev(hB);
        const double mean = stats.mean, sd = stats.stdDev;
        if (!(mean > 20 && mean < 220 && rawStd > 0.1))
            continue;
        std::vector<float> prof;
        {
            OwnedMat magnitudes(logMagnitudeSpectrum(*B));
            prof = radialMean(*magnitudes);
        }
        std::vector<double> P(prof.size());
        for (size_t r = 0; r < prof.size(); ++r)
            P[r] = double(prof[r]) * double(prof[r]);
        double alpha = 0;
        for (int32_t k = 1; k <= 5; ++k)
            alpha += std::log(1.0 / P[size_t(k)]) / std::log(double(k + 1));
        alpha /= 5.0;
        const int32_t a = 12, b = 44;
        double d = 0;
        for (int32_t r = a; r < b; ++r)
            d += P[size_t(r)] - (alpha == 0 ? 1.0 : std::pow(double(r), -alpha));
        d *= 100.0;
        const double dN = std::max(0.0, d / (b - a));
        const double finegrained = P[13] - P[63];
        const double f = std::log(1.71 / std::fabs(10.0 * finegrained) + 1.0);
        const double noiseB = f > 1 ? dN / f : dN;

        std::vector<float> hL;
        {
            OwnedMat lap(absLaplacian(*B));
            hL = grayHistogram(*lap);
        }
        const double lum = std::fabs(mean - 90.0) > 1e-9 ? std::min(1.0, 80.0 / std::fabs(mean - 90.0)) : 1.0;
        const int32_t p999 = percentileBin(hL, 99.9), p99 = percentileBin(hB, 99);
        const int32_t edges = truncatedSum(hL, 20, 254);
        double kq;
        if (finegrained > 0.1 && p999 > 30 && sd > 15 && (mean > 80 || p99 < 220))
            kq = 30.0 / p999;
        else if (p999 < 81 || edges > 999)
            kq = 1.0;
        else
            kq = 30.0 / p999;
        const double mp = nanMin(0.5 * std::log(sd + 1.0), std::log(0.5 * rawStd + 1.0));
        if (std::isnan(noiseB))
            continue;
        const double value = nanMin(1.0, mp) * lum * kq * std::log(noiseB + 1.0);
        values.push_back(value);
        low[size_t(stored)] = BlockResults(truncateToInt32(index[0]), truncateToInt32(index[1]), 0.0, 0, CorrectionFactors(1, 1, 1), 0.0,
                                           0.0, value, false);
        ++stored;
    }
    std::sort(values.begin(), values.end());
    const double noise = values.empty() ? 0.0 : values[values.size() / 2];

    return ImageQualityParameters(sharpness, noise, texture, 0.0, jpeg, structThr, false, high, low);
}

int32_t ImageOperations::calculateDpi(const Rect& crop, const Size& printedSize) const
{
    const float s = shorterSide(printedSize);
    return truncateToInt32(double(nanMin(crop.getWidth(), crop.getHeight())) / (double(s) / 2.54));
}

std::vector<double> ImageOperations::overlapWeights(const std::vector<BlockResults>& blocks, const Rect& R,
                                                    int32_t ovW, int32_t ovH, int32_t p) const
{
    std::vector<double> weights;
    weights.reserve(blocks.size());
    const float pf = float(p);
    for (const BlockResults& b : blocks) {
        const float x = float((p - ovW) * b.wInd()), y = float((p - ovH) * b.hInd());
        if (x > R.getRight() || y > R.getBottom() || R.getTop() > y + pf || R.getLeft() > x + pf) {
            weights.push_back(0.0);
            continue;
        }
        const double wx = std::min(1.0, double(pf + x - R.getLeft()) / p) + std::min(1.0, double(R.getRight() - x) / p) - 1.0;
        const double wy = std::min(1.0, double(pf + y - R.getTop()) / p) + std::min(1.0, double(R.getBottom() - y) / p) - 1.0;
        weights.push_back(wx * wy);
    }
    return weights;
}

ImageOperations::RatingDetails ImageOperations::calculateRatingDetails(const data::ImageQualityAssessment& A,
                                                                       const BlockSizes& G, const Size& size,
                                                                       const Rect& R, const Rect& rect) const
{
    const ImageQualityParameters& P = A.parameters();
    const std::vector<BlockResults>& highBlocks = P.highLumBlockResults();
    const std::vector<BlockResults>& lowBlocks = P.lowLumBlockResults();
    const std::vector<double> wH = overlapWeights(highBlocks, R, G.overlapW, G.overlapH, G.patchSize);
    const std::vector<double> wL = overlapWeights(lowBlocks, R, G.overlapW, G.overlapH, G.patchSize);

    const double sharpness =
        weightedSharpness(highBlocks, std::min<int32_t>(int32_t(highBlocks.size()), maxBlocks), wH, P.structThr());
    double tSum = 0, jSum = 0, tW = 0, jW = 0;
    for (size_t i = 0; i < highBlocks.size(); ++i) {
        const double tw = highBlocks[i].texture() == 0 ? 0.0 : wH[i];
        const double jw = highBlocks[i].jpeg() == 0 ? 0.0 : wH[i];
        tSum += highBlocks[i].texture() * tw;
        tW += tw;
        jSum += highBlocks[i].jpeg() * jw;
        jW += jw;
    }
    const double texture = tW == 0 ? 0.0 : std::log(tSum / tW + 1.0);
    const double jpeg = jW == 0 ? 0.0 : jSum / jW;
    std::vector<double> noises;
    for (size_t i = 0; i < lowBlocks.size(); ++i)
        noises.push_back(lowBlocks[i].noise() * (lowBlocks[i].noise() == 0 ? 0.0 : wL[i]));
    std::sort(noises.begin(), noises.end());
    const double noise = noises.empty() ? 0.0 : noises[noises.size() / 2];

    const ScoreCalculator calculator;
    const float s = shorterSide(size);
    const Scores scores = calculator.calculateScores(A.imageSize(), calculateDpi(rect, size), sharpness, noise,
                                                     texture, jpeg, s);
    const float summarized = calculator.summarizeRating(scores.sharpness, scores.noise, scores.texture, scores.resolution);
    return {scores.sharpness, scores.noise, scores.texture, scores.resolution, scores.jpeg, summarized};
}

} // namespace tessel::vision::quality::ai::internal
