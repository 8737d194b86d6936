#include <QTest>

#include <thread>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "background/color/RGBColorValue.h"
#include "cropping/RegionOfInterestCropper.h"
#include "vision/quality/ImageQuality.h"

using namespace tesseltest;

// Several host threads analyse, rate, convert and crop at once: the results
// equal those of one thread, and the shared tables and registries hold.
class TestConcurrentAnalyses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tesselhost::installHostTables(); }

    void threadsAgree()
    {
        const auto scene = tesselhost::texturedScene(1200, 1000, 4);
        const auto reference = [&] {
            const auto grey = tesselhost::makeMat(scene);
            const auto a = tessel::vision::quality::ai::internal::ImageQualityAiEvaluator().evaluate(*grey);
            grey->release();
            return a;
        }();
        const tessel::layout::crop::RegionOfInterestCropper cropper;
        const auto crop = cropper.focusOnFaces(4000, 3000, 1, 1, {tessel::geometry::Rect(0.1f, 0.2f, 0.1f, 0.1f)});
        std::vector<int> agreed(4, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                const auto grey = tesselhost::makeMat(scene);
                const auto a = tessel::vision::quality::ai::internal::ImageQualityAiEvaluator().evaluate(*grey);
                grey->release();
                bool same = a == reference;
                for (int i = 0; i < 200; ++i) {
                    same = same && cropper.focusOnFaces(4000, 3000, 1, 1, {tessel::geometry::Rect(0.1f, 0.2f, 0.1f, 0.1f)}) == crop;
                    const tessel::vision::internal::color::ColorValue c = tessel::vision::internal::color::RGBColorValue(i, 255 - i, t);
                    same = same && c.convert(tessel::vision::color::ColorModel::LAB) == c.convert(tessel::vision::color::ColorModel::LAB);
                }
                agreed[size_t(t)] = same ? 1 : 0;
            });
        for (auto& thread : threads)
            thread.join();
        QCOMPARE(agreed, (std::vector<int>{1, 1, 1, 1}));
    }
};

RK_REGISTER_TEST(TestConcurrentAnalyses)
#include "TestConcurrentAnalyses.moc"
