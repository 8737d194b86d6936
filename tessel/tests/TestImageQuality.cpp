#include <QTest>

#include <cmath>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "base/SafeOperations.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/quality/ImageQuality.h"
#include "vision/quality/ImageQualitySizeException.h"
#include "vision/quality/ImageQualitySmileyCalculator.h"
#include "vision/quality/ScoreCalculator.h"
#include "vision/request/VisionEvaluatorRequestBuilder.h"

using namespace tessel::vision::quality::ai;
using namespace tessel::vision::quality::ai::internal;
using tessel::data::ImageQualitySmiley;
using tessel::geometry::Rect;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {

tessel::data::ImageQualityParameters analyse(const tesselhost::Pixels& grey)
{
    const auto m = tesselhost::makeMat(grey);
    const auto p = ImageOperations().analyze(*m, Size(float(grey.width), float(grey.height)));
    m->release();
    return p;
}

tessel::data::VisionedMediaItemPtr item(int w, int h, tessel::data::ImageQualityAssessmentPtr a = nullptr)
{
    return tessel::data::VisionedMediaItemBuilder()
        .setId(tessel::data::MediaId("p"))
        .setTimestamp(1)
        .setWidth(w)
        .setHeight(h)
        .setImageQualityAssessment(std::move(a))
        .build();
}

} // namespace

class TestImageQuality : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tesselhost::installHostTables(); }

    void blockGrid_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("w");
        QTest::addColumn<QString>("grid");
        QTest::newRow("1000x1500") << 1000 << 1500
                                   << "BlockSizes(patchSize=128, hBlocks=8, wBlocks=12, overlapH=4, overlapW=4, mBlocks=20)";
        QTest::newRow("300x400") << 300 << 400
                                 << "BlockSizes(patchSize=128, hBlocks=3, wBlocks=4, overlapH=43, overlapW=38, mBlocks=4)";
        QTest::newRow("127x127") << 127 << 127
                                 << "BlockSizes(patchSize=128, hBlocks=1, wBlocks=1, overlapH=0, overlapW=0, mBlocks=1)";
    }
    void blockGrid()
    {
        QFETCH(int, h);
        QFETCH(int, w);
        QFETCH(QString, grid);
        QCOMPARE(q(ImageOperations().calculateBlockSizes(h, w).toString()), grid);
    }

    void helpers()
    {
        const ImageOperations ops;
        const auto wide = tesselhost::makeMat(tesselhost::uniform(3000, 1500, 9));
        const auto reduced = ops.resizeToShorterEdge(*wide, 1000);
        QCOMPARE(reduced.smallMat->height(), 1000);
        QCOMPARE(reduced.smallMat->width(), 2000);
        QCOMPARE(reduced.factor, 1.5);
        reduced.smallMat->release();
        const auto copy = ops.resizeToShorterEdge(*wide, 1500);
        QCOMPARE(copy.factor, 1.0);
        QCOMPARE(copy.smallMat->height(), 1500);
        copy.smallMat->release();
        wide->release();

        std::vector<float> top(256, 0.0f);
        top[255] = 10;
        QCOMPARE(ops.histogramStdDev(top).mean, 0.0);
        QVERIFY(std::isnan(ops.histogramStdDev(top).stdDev));
        std::vector<float> low(256, 0.0f);
        low[0] = 5;
        QCOMPARE(ops.percentileBin(low, 99), 1);
        QCOMPARE(ops.percentileBin(std::vector<float>(256, 0.0f), 99), 0);
        QCOMPARE(ops.argsort({3, 1, 2, 1}), (std::vector<int32_t>{1, 3, 2, 0}));

        using tessel::data::BlockResults;
        using tessel::data::CorrectionFactors;
        const BlockResults plain(0, 0, 2.0, 0, CorrectionFactors(1, 1, 1), 0, 0, 0, false);
        const BlockResults graphic(0, 0, 9.0, 0, CorrectionFactors(1, 1, 1), 0, 0, 0, true);
        QCOMPARE(ops.weightedSharpness({plain, plain, plain}, 3, {1, 1, 1}, 5), 2.0);
        // ten blocks: stops after five of weight above 0.5, graphic ones counted but adding nothing
        std::vector<BlockResults> ten = {graphic, graphic, plain, plain, plain};
        for (int i = 0; i < 5; ++i)
            ten.push_back(BlockResults(0, 0, 100.0, 0, CorrectionFactors(1, 1, 1), 0, 0, 0, false));
        QCOMPARE(ops.weightedSharpness(ten, 10, std::vector<double>(10, 1.0), 5), 2.0);
        QVERIFY(std::isnan(ops.weightedSharpness({}, 0, {}, 0)));
    }

    void spectrum()
    {
        const ImageOperations ops;
        const auto block = tesselhost::makeMat(tesselhost::texturedScene(128, 128, 3));
        const size_t before = tesselhost::liveObjects();
        const auto magnitudes = ops.logMagnitudeSpectrum(*block);
        QCOMPARE(magnitudes->width(), 128);
        QCOMPARE(magnitudes->height(), 128);
        std::vector<float> values = tessel::vision::opencv::asOpenCVMatNative(*magnitudes).getFloatArray();
        QCOMPARE(*std::max_element(values.begin(), values.end()), 1.0f);
        QCOMPARE(*std::min_element(values.begin(), values.end()), 0.0f);
        QCOMPARE(ops.radialMean(*magnitudes).size(), size_t(92));
        // every temporary went back to the host; the spectrum's views go with it
        magnitudes->release();
        QCOMPARE(tesselhost::liveObjects(), before);
        block->release();
    }

    void uniformImageIsAGraphic()
    {
        const size_t before = tesselhost::liveObjects();
        const auto p = analyse(tesselhost::uniform(1500, 1000, 128));
        QVERIFY(p.isGraphic());
        QCOMPARE(p.sharpness(), 0.0);
        QCOMPARE(p.highLumBlockResults().size(), size_t(20));
        QVERIFY(p.highLumBlockResults()[0] == tessel::data::BlockResults(0, 0, 0, 0, tessel::data::CorrectionFactors(0, 0, 0), 0, 0, 0, false));
        // nothing is left behind in the host
        QCOMPARE(tesselhost::liveObjects(), before);
    }

    // Metamorphic checks on a textured scene.
    void blurLowersSharpness()
    {
        const auto scene = tesselhost::texturedScene(1500, 1000, 11);
        const auto sharp = analyse(scene);
        const auto soft = analyse(tesselhost::gaussianBlur(scene, 2.5));
        QVERIFY(!sharp.isGraphic());
        QVERIFY2(soft.sharpness() < sharp.sharpness(),
                 qPrintable(QString("%1 !< %2").arg(soft.sharpness()).arg(sharp.sharpness())));
    }

    void noiseRisesWithSigma()
    {
        const auto scene = tesselhost::gaussianBlur(tesselhost::texturedScene(1500, 1000, 5), 1.5);
        double previous = -1;
        for (double sigma : {0.0, 6.0, 14.0}) {
            const auto p = analyse(sigma == 0 ? scene : tesselhost::addNoise(scene, sigma, 9));
            QVERIFY2(p.noise() > previous, qPrintable(QString("sigma %1: %2 <= %3").arg(sigma).arg(p.noise()).arg(previous)));
            previous = p.noise();
        }
    }

    void strongCompressionScoresWorse()
    {
        const auto scene = tesselhost::texturedScene(1500, 1000, 21);
        const auto poor = analyse(tesselhost::jpegRoundTrip(scene, 10));
        const auto good = analyse(tesselhost::jpegRoundTrip(scene, 95));
        QVERIFY2(poor.jpeg() > good.jpeg(), qPrintable(QString("%1 <= %2").arg(poor.jpeg()).arg(good.jpeg())));
        const ScoreCalculator scores;
        const Size size(1500, 1000);
        QVERIFY(scores.calculateScores(size, 300, poor.sharpness(), poor.noise(), poor.texture(), poor.jpeg(), 10).jpeg
                < scores.calculateScores(size, 300, good.sharpness(), good.noise(), good.texture(), good.jpeg(), 10).jpeg);
    }

    void scoresAndGrades()
    {
        const ScoreCalculator s;
        QCOMPARE(s.normalizeScore(true, 300, 1.34, -0.6, 2000, 0.0015, 1.34, 2.66, 10), 100.0);
        QVERIFY(qAbs(s.normalizeScore(false, 300, 2.4, 0.7, 20000, 0.03, 1.65, 3.15, 10) - 63.46) < 0.01);
        QVERIFY(qAbs(s.normalizeScore(false, 100, 2.4, 0.7, 20000, 0.03, 1.65, 3.15, 10) - 50.05) < 0.01);
        QCOMPARE(s.summarizeRating(0.9, 0.2, 0.8, 0.9), 0.5f);
        QCOMPARE(s.summarizeRating(0.3, 0.5, 0.6, 0.7), 0.3f);
        QCOMPARE(s.summarizeRating(0.9, 0.9, 0.9, 0.9), 0.9f);
        const ImageQualitySmileyCalculator g;
        QVERIFY(g.ratingSmiley(Size(25, 30), 0.875) == ImageQualitySmiley::GREEN);
        QVERIFY(g.ratingSmiley(Size(25, 30), 0.874) == ImageQualitySmiley::YELLOW);
        QVERIFY(g.ratingSmiley(Size(24.9f, 30), 0.5) == ImageQualitySmiley::YELLOW);
        QVERIFY(g.ratingSmiley(Size(30, 20), NAN) == ImageQualitySmiley::RED);
        QCOMPARE(ImageOperations().calculateDpi(Rect(0, 0, 1999, 3000), Size(20, 30)), 253);
    }

    void resolutionRatings_data()
    {
        QTest::addColumn<Rect>("crop");
        QTest::addColumn<Size>("print");
        QTest::addColumn<float>("score");
        QTest::addColumn<int>("grade");
        QTest::newRow("30x20") << Rect(0, 0, 3000, 2000) << Size(30, 20) << 1.0f << int(ImageQualitySmiley::GREEN);
        QTest::newRow("75x50") << Rect(0, 0, 3000, 2000) << Size(75, 50) << 0.749f << int(ImageQualitySmiley::YELLOW);
        QTest::newRow("small crop") << Rect(0, 0, 1500, 1000) << Size(30, 20) << 0.527f << int(ImageQualitySmiley::YELLOW);
    }
    void resolutionRatings()
    {
        QFETCH(Rect, crop);
        QFETCH(Size, print);
        QFETCH(float, score);
        QFETCH(int, grade);
        const auto r = ImageQualityDetails().getResolutionRating(*item(4000, 3000), crop, print);
        QVERIFY(qAbs(r.score() - score) < 0.001f);
        QCOMPARE(int(r.qualityScore()), grade);
        QCOMPARE(int(r.qualityResolution()), grade);
        QVERIFY(r.qualitySharpness() == ImageQualitySmiley::NONE);
        QCOMPARE(r.sharpnessRating(), -1.0f);
        QVERIFY(!r.detailed());
        // all four measures unrated: resolution only even when detailed
        const auto forced = ImageQualityDetails().createImageQualityRating(true, crop, Size(4000, 3000), print, 0.5, -1,
                                                                           -1, -1, -1, 0.5);
        QVERIFY(forced.detailed());
        QCOMPARE(forced.noiseRating(), -1.0f);
    }

    void ratingsFromAnalysis()
    {
        // a photo evaluated at 1000 pixels and rated from its stored blocks
        const auto scene = tesselhost::texturedScene(1500, 1000, 31);
        const auto grey = tesselhost::makeMat(scene);
        const auto assessment = std::make_shared<const tessel::data::ImageQualityAssessment>(
            ImageQualityAiEvaluator().evaluate(*grey));
        grey->release();
        QVERIFY(assessment->imageSize() == Size(1500, 1000));
        const auto photo = item(1500, 1000, assessment);
        const auto stored = ImageQualityDetails().getImageQualityRating(*photo, Rect(0, 0, 1500, 1000), Size(15, 10), nullptr);
        QVERIFY(stored.detailed());
        QVERIFY(stored.sharpnessRating() >= 0 && stored.sharpnessRating() <= 1);
        QVERIFY(stored.score() <= stored.sharpnessRating());
        // stored blocks that do not cover the crop: analysed anew from the photo,
        // or resolution only without it
        const auto bare = item(1500, 1000, std::make_shared<const tessel::data::ImageQualityAssessment>(
                                               assessment->parameters().withHighLumBlockResults({}), Size(1500, 1000)));
        const Rect smallCrop(600, 400, 300, 300);
        QVERIFY(!ImageQualityDetails().getImageQualityRating(*bare, smallCrop, Size(15, 10), nullptr).detailed());
        const auto image = tesselhost::makeImage(scene);
        const size_t before = tesselhost::liveObjects();
        const auto anew = ImageQualityDetails().getImageQualityRating(*bare, smallCrop, Size(15, 10), image.get());
        QVERIFY(anew.detailed());
        QVERIFY(anew.jpegRating() >= 0 && anew.jpegRating() <= 1);
        QCOMPARE(tesselhost::liveObjects(), before);
        image->close();
        // a crop below 256 pixels is rated by resolution only
        QVERIFY(!ImageQualityDetails().getImageQualityRating(*photo, Rect(0, 0, 255, 900), Size(15, 10), nullptr).detailed());
    }

    void sizeGuard()
    {
        const auto small = std::make_shared<const tessel::data::ImageQualityAssessment>(
            tessel::data::ImageQualityParameters(1, 1, 1, 0, 1, 1, false, {}, {}), Size(800, 600));
        QCOMPARE(failureOf([&] {
                     ImageQualityDetails().getImageQualityRating(*item(4000, 3000, small), Rect(0, 0, 4000, 3000),
                                                                 Size(40, 30), nullptr);
                 }),
                 QString("ImageQualitySizeException: Image should be evaluated with 1000px at the shorter edge to get "
                         "valid information! Actual image size is 800x600"));
        QVERIFY(failureOf([&] {
                    ImageQualityDetails().getImageQualityRating(*item(900, 700, small), Rect(0, 0, 900, 700),
                                                                Size(9, 7), nullptr);
                }) == "no failure");
        const auto rating = getImageQualityRatingsSafeCall(ImageQualityDetails(), *item(4000, 3000, small),
                                                           Rect(0, 0, 4000, 3000), Size(40, 30), nullptr);
        QVERIFY(!rating);
        QVERIFY(tessel::internal::lastError()->find("800x600") != std::string::npos);
        tessel::internal::clearLastException();
    }

    void evaluationEntries()
    {
        // a narrow image leaves the builder alone
        const auto narrow = tesselhost::makeImage(tesselhost::uniform(511, 2000, 3));
        auto builder = std::make_shared<tessel::data::VisionDescriptorsBuilder>();
        const auto same = handle(ImageQualityAiEvaluator(), *narrow, builder);
        QVERIFY(same == builder);
        QVERIFY(!builder->imageQualityAssessment());
        QVERIFY(!tessel::internal::checkForException());
        narrow->close();
        const auto photo = tesselhost::makeImage(tesselhost::texturedScene(900, 1200, 2));
        handle(ImageQualityAiEvaluator(), *photo, builder);
        QVERIFY(builder->imageQualityAssessment());
        QVERIFY(builder->imageQualityAssessment()->imageSize() == Size(900, 1200));
        // the handler answers only when asked
        ImageQualityCurationHandler handler;
        const auto notAsked = tessel::vision::request::tessel_vision_request(
            [](auto& b) { b.withImageQualityAssessment(false); });
        QVERIFY(!handler.handle(*photo, *notAsked)->imageQualityAssessment());
        QCOMPARE(handler.preferredImageSize(), 512);
        photo->close();
        QVERIFY(isSupportedVersion("1.3.54"));
        QVERIFY(isSupportedVersion("2.0.0"));
        QVERIFY(!isSupportedVersion("1.3.53"));
        QCOMPARE(q(imageQualityVersion()), QString("1.3.54"));
    }
};

RK_REGISTER_TEST(TestImageQuality)
#include "TestImageQuality.moc"
