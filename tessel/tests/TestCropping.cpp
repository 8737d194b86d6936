#include <QTest>

#include <random>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "base/SafeOperations.h"
#include "cropping/CropGeometry.h"
#include "cropping/RegionOfInterestCropper.h"
#include "cropping/SaliencyCropUtils.h"
#include "cropping/SaliencyWindow.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/SaliencyRegionExtractor.h"

using namespace tessel::layout::crop;
using namespace tessel::layout::crop::internal;
using tessel::data::SaliencyMap;
using tessel::data::SaliencyRegion;
using tessel::geometry::Rect;
using tessel::geometry::Size;
using namespace tesseltest;

namespace {

SaliencyMap mapWith(int size, const std::vector<std::array<int, 4>>& blocks, float value = 1.0f)
{
    std::vector<float> v(size_t(size * size), 0.0f);
    for (const auto& b : blocks)
        for (int y = b[1]; y <= b[3]; ++y)
            for (int x = b[0]; x <= b[2]; ++x)
                v[size_t(x + y * size)] = value;
    return SaliencyMap(size, size, v);
}

bool inside(const Rect& r)
{
    const float eps = 1e-5f;
    return r.getLeft() >= -eps && r.getTop() >= -eps && r.getRight() <= 1 + eps && r.getBottom() <= 1 + eps;
}

} // namespace

class TestCropping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validationOrder_data()
    {
        QTest::addColumn<int>("iw");
        QTest::addColumn<int>("ih");
        QTest::addColumn<int>("tw");
        QTest::addColumn<int>("th");
        QTest::addColumn<QString>("message");
        QTest::newRow("target first") << 0 << 10 << 0 << 10 << "InvalidArgument: TargetWidth must be greater than 0 but was 0";
        QTest::newRow("target height") << 0 << 10 << 5 << -2 << "InvalidArgument: TargetHeight must be greater than 0 but was -2";
        QTest::newRow("image width") << 0 << 10 << 5 << 5 << "InvalidArgument: ImageWidth must be greater than 0 but was 0";
        QTest::newRow("image height") << 10 << -1 << 5 << 5 << "InvalidArgument: ImageHeight must be greater than 0 but was -1";
    }
    void validationOrder()
    {
        QFETCH(int, iw);
        QFETCH(int, ih);
        QFETCH(int, tw);
        QFETCH(int, th);
        QFETCH(QString, message);
        QCOMPARE(failureOf([&] { RegionOfInterestCropper().focusOnFaces(iw, ih, tw, th, {}); }), message);
        const SaliencyMap map(64, 64, std::vector<float>(64 * 64, 0.0f));
        QCOMPARE(failureOf([&] { RegionOfInterestCropper().focusOnSaliency(iw, ih, tw, th, map); }), message);
    }

    void nonSquareMapIsRefused()
    {
        const SaliencyMap map(64, 48, std::vector<float>(64 * 48, 0.0f));
        QCOMPARE(failureOf([&] { RegionOfInterestCropper().focusOnSaliency(100, 100, 1, 1, map); }),
                 QString("InvalidArgument: SaliencyMap must be square e.g. 64x64 but was 64x48"));
        // the safe form stores the failure and returns nothing
        const auto result = focusOnFacesAndSaliencySafety(RegionOfInterestCropper(), 100, 100, 1, 1, {}, map);
        QVERIFY(!result);
        QCOMPARE(q(*tessel::internal::lastError()),
                 QString("InvalidArgument: SaliencyMap must be square e.g. 64x64 but was 64x48"));
        tessel::internal::clearLastException();
    }

    void centredWindows()
    {
        const RegionOfInterestCropper cropper;
        const auto same = cropper.focusOnFaces(4000, 3000, 400, 300, {});
        QVERIFY(same.cropRect() == Rect(0, 0, 1, 1));
        const auto square = cropper.focusOnFaces(4000, 3000, 1, 1, {});
        QVERIFY(square.cropRect() == Rect(0.125f, 0, 0.75f, 1));
        QCOMPARE(q(square.toString()),
                 QString("Transformation(scale=1.0, cropRect=Rect(left=0.125, top=0.0, width=0.75, height=1.0))"));
        // only zero-sized boxes: dropped
        QVERIFY(cropper.focusOnFaces(4000, 3000, 1, 1, {Rect(0.9f, 0.5f, 0, 0)}).cropRect() == square.cropRect());
        const SaliencyMap flat(64, 64, std::vector<float>(64 * 64, 0.59f));
        QVERIFY(cropper.focusOnSaliency(4000, 3000, 1, 1, flat).cropRect() == square.cropRect());
        QVERIFY(cropper.focusOnSaliency(4000, 3000, 1, 1, static_cast<const SaliencyRegion*>(nullptr)).cropRect()
                == square.cropRect());
        const auto item = tessel::data::VisionedMediaItemBuilder()
                              .setId(tessel::data::MediaId("a"))
                              .setTimestamp(1)
                              .setWidth(4000)
                              .setHeight(3000)
                              .build();
        QVERIFY(cropper.focusOnFacesAndSaliency(*item, 1, 1).cropRect() == square.cropRect());
    }

    void facePlacement()
    {
        const RegionOfInterestCropper cropper;
        // a face at the right edge: the window is pushed back and touches the edge
        const auto right = cropper.focusOnFaces(4000, 3000, 1, 1, {Rect(0.9f, 0.4f, 0.08f, 0.1f)});
        QCOMPARE(right.cropRect().getLeft(), 0.25f);
        QCOMPARE(right.cropRect().getWidth(), 0.75f);
        // faces wider apart than the window: the largest face wins, the first of equals
        const auto spread = cropper.focusOnFaces(4000, 1000, 1, 1,
                                                 {Rect(0.05f, 0.3f, 0.05f, 0.2f), Rect(0.9f, 0.3f, 0.05f, 0.2f)});
        QVERIFY(spread.cropRect().getLeft() < 0.05f);
        const auto larger = cropper.focusOnFaces(4000, 1000, 1, 1,
                                                 {Rect(0.05f, 0.3f, 0.05f, 0.2f), Rect(0.9f, 0.3f, 0.06f, 0.2f)});
        QCOMPARE(larger.cropRect().getRight(), 1.0f);
        // the face box is enlarged to the top edge when its top lies in the top 15 %
        const auto boxes = prepareFaceBoxes({Rect(0.4f, 0.1f, 0.2f, 0.2f), Rect(0.4f, 0.5f, 0.2f, 0.2f),
                                             Rect(-0.2f, 0.5f, 0.4f, 0.2f)});
        QCOMPARE(boxes[0].getTop(), 0.0f);
        QVERIFY(qAbs(boxes[1].getTop() - 0.47f) < 1e-6f);
        QCOMPARE(boxes[2].getLeft(), 0.0f);
        QVERIFY(qAbs(boxes[2].getWidth() - 0.22f) < 1e-6f);
    }

    void clampTo()
    {
        QVERIFY(SaliencyCropUtils::instance().clampTo(Rect(-1, 0.5f, 3, 3), 0, 1) == Rect(0, 0.5f, 1, 0.5f));
        QVERIFY(failureOf([] { SaliencyCropUtils::instance().clampTo(Rect(0, 0, 1, 1), 1, 0); })
                    .startsWith("InvalidArgument"));
    }

    void windowSearchHelpers()
    {
        // s + 1 .. s + length are scored; the earlier of two best starts wins
        QCOMPARE(bestWindowStart({0, 5, 5, 10, 10}, 2), 0);
        QCOMPARE(bestWindowStart({0, 0, 0, 0}, 2), -1);
        QCOMPARE(bestWindowStart({1, 2}, 2), -1);
        const SaliencyMap exactly(4, 4, std::vector<float>{0, 0, 0, 0, 0, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(salientBoundingRect(exactly) == Rect(1, 1, 0, 0));
        QCOMPARE(halfSalientCounts(mapWith(8, {{0, 0, 1, 0}, {6, 0, 7, 0}}), true), std::make_pair(2, 2));
    }

    void landscapePhotoIntoPortraitFrame()
    {
        // two salient groups, a gap of 12 columns: the left half holds fewer
        // salient cells and is cleared; the window centres on what is left
        // (columns 32 to 45)
        const SaliencyMap map = mapWith(64, {{0, 20, 9, 30}, {22, 10, 45, 50}});
        const Rect window = placeOverSaliency(Size(6400, 4800), Size(2400, 4800), map);
        QCOMPARE(window.getLeft(), 2650.0f);
        // a gap of 11 columns clears nothing; the window slides to the most weight
        const SaliencyMap near = mapWith(64, {{0, 20, 10, 30}, {22, 10, 45, 50}});
        const Rect kept = placeOverSaliency(Size(6400, 4800), Size(2400, 4800), near);
        QCOMPARE(kept.getLeft(), 2100.0f);
    }

    void narrowCropFindsItsPlace()
    {
        // a window narrower than one map cell still has a length of one line
        const SaliencyMap map = mapWith(64, {{10, 10, 50, 12}});
        const auto t = RegionOfInterestCropper().focusOnSaliency(20000, 100, 1, 1, map);
        QVERIFY(inside(t.cropRect()));
        QCOMPARE(t.cropRect().getHeight(), 1.0f);
        const tessel::data::SaliencyRegionPtr region = tessel::internal::SaliencyRegionExtractor().extract(map);
        QVERIFY(region);
        QVERIFY(inside(RegionOfInterestCropper().focusOnSaliency(20000, 100, 1, 1, region.get()).cropRect()));
    }

    void faceMarking()
    {
        const SaliencyMap empty(64, 64, std::vector<float>(64 * 64, 0.0f));
        const SaliencyMap marked = addFacesToMap(empty, {Rect(0.25f, 0.25f, 0.125f, 0.125f)});
        QCOMPARE(marked.data()[16 + 16 * 64], 1.0f);
        QCOMPARE(marked.data()[23 + 23 * 64], 1.0f);
        QCOMPARE(marked.data()[24 + 16 * 64], 0.0f);
        QCOMPARE(empty.data()[16 + 16 * 64], 0.0f);
        const SaliencyRegion region(64, 64, Rect(-1, -1, -1, -1), std::vector<int32_t>(64, 0),
                                    std::vector<int32_t>(64, 0));
        const SaliencyRegion withFace = addFacesToRegion(region, {Rect(0.25f, 0.25f, 0.125f, 0.125f)});
        QVERIFY(withFace.minimumBoundingRect() == Rect(16, 16, 8, 8));
        QCOMPARE(withFace.cumulativeColumnSums().back(), 255 * 7 * 7);
        QCOMPARE(withFace.cumulativeRowSums()[16], 255 * 7);
    }

    // Random photos, frames, faces and saliency: the window keeps the frame's
    // aspect ratio, stays inside the photo, and holds every face that fits.
    void windowProperties()
    {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const RegionOfInterestCropper cropper;
        for (int round = 0; round < 300; ++round) {
            const int iw = 200 + int(unit(rng) * 5000), ih = 200 + int(unit(rng) * 5000);
            const int tw = 1 + int(unit(rng) * 300), th = 1 + int(unit(rng) * 300);
            std::vector<Rect> faces;
            const int faceCount = int(unit(rng) * 3);
            for (int f = 0; f < faceCount; ++f) {
                const float w = 0.02f + unit(rng) * 0.1f, h = 0.02f + unit(rng) * 0.1f;
                faces.emplace_back(unit(rng) * (1 - w), unit(rng) * (1 - h), w, h);
            }
            std::vector<float> values(64 * 64);
            for (float& v : values)
                v = unit(rng) < 0.05f ? 0.9f : unit(rng) * 0.5f;
            const SaliencyMap map(64, 64, values);
            for (const auto& t : {cropper.focusOnFaces(iw, ih, tw, th, faces),
                                  cropper.focusOnFacesAndSaliency(iw, ih, tw, th, faces, map),
                                  cropper.focusOnSaliency(iw, ih, tw, th, map)}) {
                const Rect r = t.cropRect();
                QVERIFY2(inside(r), qPrintable(q(r.toString())));
                const double ratio = double(r.getWidth()) * iw / (double(r.getHeight()) * ih);
                QVERIFY2(qAbs(ratio / (double(tw) / th) - 1.0) < 0.01, qPrintable(q(r.toString())));
            }
            // faces whose common box fits into the window are enclosed by it
            const auto t = cropper.focusOnFacesAndSaliency(iw, ih, tw, th, faces, map);
            const auto boxes = prepareFaceBoxes(faces);
            const Size crop = largestCropSize(Size(iw, ih), Size(tw, th));
            if (boxes.empty())
                continue;
            float l = 1, tp = 1, rr = 0, b = 0;
            for (const Rect& box : boxes) {
                l = std::min(l, box.getLeft());
                tp = std::min(tp, box.getTop());
                rr = std::max(rr, box.getRight());
                b = std::max(b, box.getBottom());
            }
            if ((rr - l) * iw <= crop.getWidth() * 0.999f && (b - tp) * ih <= crop.getHeight() * 0.999f) {
                const Rect r = t.cropRect();
                const float eps = 2e-4f;
                QVERIFY2(r.getLeft() <= l + eps && r.getRight() >= rr - eps && r.getTop() <= tp + eps
                             && r.getBottom() >= b - eps,
                         qPrintable(q(r.toString())));
            }
        }
    }
};

RK_REGISTER_TEST(TestCropping)
#include "TestCropping.moc"
