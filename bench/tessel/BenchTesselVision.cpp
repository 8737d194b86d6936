#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>

#include "OpenCVHostFixture.h"
#include "background/BackgroundColorSuggestions.h"
#include "cropping/RegionOfInterestCropper.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "vision/image/ImageFactory.h"
#include "vision/quality/ImageQuality.h"

using namespace tessel;

namespace {

void installOnce()
{
    static const bool installed = (tesselhost::installHostTables(), true);
    (void)installed;
}

// Host image to engine image: one block copy out of the host, then conversion.
void BM_CreateImage(benchmark::State& state)
{
    installOnce();
    const int32_t width = int32_t(state.range(0)), height = int32_t(state.range(1));
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    std::mt19937 random(1);
    for (uint32_t& p : pixels)
        p = 0xFF000000u | (random() & 0xFFFFFFu);
    const auto image = tesselhost::makeImage(width, height, std::move(pixels));
    const vision::internal::image::ImageFactory factory;
    for (auto _ : state)
        benchmark::DoNotOptimize(factory.createImage(*image));
    state.counters["MP"] = double(width) * height / 1e6;
    image->close();
}
BENCHMARK(BM_CreateImage)->Args({1000, 1000})->Args({6000, 4000})->Unit(benchmark::kMillisecond);

// The stored analysis of a grey photo whose shorter edge is the argument.
void BM_ImageQualityEvaluate(benchmark::State& state)
{
    installOnce();
    const int32_t shorter = int32_t(state.range(0));
    const auto gray = tesselhost::makeMat(tesselhost::texturedScene(shorter * 3 / 2, shorter, 7));
    const vision::quality::ai::internal::ImageQualityAiEvaluator evaluator;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.evaluate(*gray));
    gray->release();
}
BENCHMARK(BM_ImageQualityEvaluate)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A rating for a crop and print size from the stored blocks, without pixels.
void BM_RatingFromStoredBlocks(benchmark::State& state)
{
    installOnce();
    const auto gray = tesselhost::makeMat(tesselhost::texturedScene(1500, 1000, 7));
    const auto assessment = std::make_shared<const data::ImageQualityAssessment>(
        vision::quality::ai::internal::ImageQualityAiEvaluator().evaluate(*gray));
    gray->release();
    const auto item = data::VisionedMediaItemBuilder()
                          .setId(data::MediaId("b"))
                          .setTimestamp(1)
                          .setWidth(6000)
                          .setHeight(4000)
                          .setImageQualityAssessment(assessment)
                          .build();
    const vision::quality::ai::ImageQualityDetails details;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            details.getImageQualityRating(*item, geometry::Rect(500, 400, 4000, 3000), geometry::Size(30, 20), nullptr));
}
BENCHMARK(BM_RatingFromStoredBlocks)->Unit(benchmark::kMicrosecond);

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Background colours for four photos of 512 pixels at the longer edge.
void BM_ExtractPalette(benchmark::State& state)
{
    installOnce();
    const auto table = background::data::readColorTable(
        readFile(std::string(TESSEL_SOURCE_DIR) + "/background/colortable/colors.json"));
    const auto suggestions = background::createBackgroundColorSuggestions(table);
    std::vector<vision::image::PlatformImagePtr> photos;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        tesselhost::Pixels colour{512, 384, 3, {}};
        std::mt19937 random(seed);
        const tesselhost::Pixels grey = tesselhost::texturedScene(512, 384, seed);
        for (size_t i = 0; i < grey.data.size(); ++i) {
            const uint8_t g = grey.data[i];
            colour.data.push_back(uint8_t(g / 2 + (random() % 64) * seed % 128));
            colour.data.push_back(g);
            colour.data.push_back(uint8_t(255 - g / 3));
        }
        photos.push_back(tesselhost::makeImage(colour));
    }
    using background::data::colorpalette::PaletteConstraints;
    using background::data::colorpalette::PaletteType;
    const std::vector<PaletteConstraints> constraints = {PaletteConstraints(PaletteType::HSV, 7, 0.15f, 0.75f, 0.8f, 0.95f),
                                                         PaletteConstraints(PaletteType::HSV, 3, 0.0f, 0.3f, 0.0f, 0.5f)};
    for (auto _ : state)
        benchmark::DoNotOptimize(suggestions->extractPalette(photos, constraints, std::nullopt));
    for (const auto& p : photos)
        p->close();
}
BENCHMARK(BM_ExtractPalette)->Unit(benchmark::kMillisecond);

// The crop window of a 12 MP photo from its 64 x 64 saliency map and two faces.
void BM_CropChoice(benchmark::State& state)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<float> values(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            values[size_t(x + y * 64)] = (x > 10 && x < 30 && y > 15 && y < 40) || (x > 44 && x < 60 && y > 20 && y < 50)
                                             ? 0.7f + 0.3f * unit(random)
                                             : 0.5f * unit(random);
    const data::SaliencyMap map(64, 64, values);
    const std::vector<geometry::Rect> faces = {geometry::Rect(0.2f, 0.3f, 0.08f, 0.1f),
                                               geometry::Rect(0.7f, 0.35f, 0.07f, 0.09f)};
    const layout::crop::RegionOfInterestCropper cropper;
    for (auto _ : state)
        benchmark::DoNotOptimize(cropper.focusOnFacesAndSaliency(4000, 3000, 2, 3, faces, map));
}
BENCHMARK(BM_CropChoice)->Unit(benchmark::kMicrosecond);

} // namespace
