#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "data/media/SaliencyRegionUtils.h"

using namespace tessel::data;
using namespace tessel::geometry;
using namespace tessel::internal;
using namespace tesseltest;

namespace {

FaceListPtr facesAt(std::initializer_list<Rect> boxes)
{
    auto list = std::make_shared<FaceList>();
    for (const Rect& box : boxes)
        list->push_back(face([&](FaceBuilder& b) { b.setBoundingBox(box); }));
    return list;
}

} // namespace

class TestRegionOfInterest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faceBoxes()
    {
        const SaliencyRegionUtils utils;
        const Rect nearTop = utils.expandFaceBox(Rect(0.4f, 0.1f, 0.2f, 0.2f));
        QCOMPARE(nearTop.getTop(), 0.0f);
        QCOMPARE(nearTop.getBottom(), 0.1f + 0.2f);
        QCOMPARE(nearTop.getLeft(), 0.4f - 0.1f * 0.2f);
        const Rect lower = utils.expandFaceBox(Rect(0.4f, 0.5f, 0.2f, 0.2f));
        QCOMPARE(lower.getTop(), 0.5f - 0.15f * 0.2f);
        QVERIFY(std::fabs(lower.getTop() - 0.47f) < 1e-6f);
        QCOMPARE(lower.getBottom(), 0.5f + 0.2f);
        // clamped at the left and right edges, the bottom is not clamped
        const Rect wide = utils.expandFaceBox(Rect(0.0f, 0.9f, 1.0f, 0.3f));
        QCOMPARE(wide.getLeft(), 0.0f);
        QCOMPARE(wide.getRight(), 1.0f);
        QCOMPARE(wide.getBottom(), 1.2f);
        QVERIFY(std::isnan(utils.expandFaceBox(Rect(NAN, 0.5f, 0.1f, 0.1f)).getLeft()));
    }

    void regions()
    {
        const SaliencyRegionUtils utils;
        QVERIFY(!utils.regionOfInterest(nullptr, 100, 100));
        QVERIFY(!utils.regionOfInterest(VisionDescriptorsBuilder().build().get(), 100, 100));

        // a region wins over a map
        std::vector<float> pixels(100, 0.0f);
        pixels[0] = pixels[99] = 1.0f;
        const auto map = std::make_shared<SaliencyMap>(10, 10, pixels);
        const auto region = std::make_shared<SaliencyRegion>(10, 10, Rect(2, 2, 4, 4), std::vector<int32_t>(10),
                                                             std::vector<int32_t>(10));
        const auto both = VisionDescriptorsBuilder().setSaliencyMap(map).setSaliencyRegion(region).build();
        QVERIFY(*utils.regionOfInterest(both.get(), 1000, 500) == Rect(200, 100, 400, 200));
        const auto mapOnly = VisionDescriptorsBuilder().setSaliencyMap(map).build();
        QVERIFY(*utils.regionOfInterest(mapOnly.get(), 1000, 500) == Rect(0, 0, 900, 450));

        // faces and region together: their bounding box
        const auto facesAndRegion =
            VisionDescriptorsBuilder().setSaliencyRegion(region).setFaces(facesAt({Rect(0.7f, 0.1f, 0.1f, 0.1f)})).build();
        const Rect roi = *utils.regionOfInterest(facesAndRegion.get(), 1000, 500);
        QCOMPARE(roi.getLeft(), 200.0f);
        QCOMPARE(roi.getTop(), 0.0f);
        QCOMPARE(roi.getRight(), (0.8f + 0.01f) * 1000.0f);
        QCOMPARE(roi.getBottom(), 300.0f);
    }

    void aspectRatios()
    {
        const SaliencyRegionUtils utils;
        const auto none = utils.aspectRatioRange(VisionDescriptorsBuilder().build().get(), 4000, 3000);
        QCOMPARE(none.start, 1.3333334f);
        QCOMPARE(none.endInclusive, 1.3333334f);
        const auto region = std::make_shared<SaliencyRegion>(100, 100, Rect(25, 25, 50, 50), std::vector<int32_t>(100),
                                                             std::vector<int32_t>(100));
        const auto descriptors = VisionDescriptorsBuilder().setSaliencyRegion(region).build();
        const auto range = utils.aspectRatioRange(descriptors.get(), 4000, 3000);
        // widest: full width over the region's 1500 height; narrowest: the region's 2000 width over full height
        QCOMPARE(range.start, 2000.0f / 3000.0f);
        QCOMPARE(range.endInclusive, 4000.0f / 1500.0f);

        VisionedMediaItemBuilder builder;
        builder.setId(MediaId("p")).setWidth(4000).setHeight(3000).setSaliencyRegion(region);
        const auto fromItem = aspectRatioRange(*builder.build());
        QCOMPARE(fromItem.start, range.start);
        QCOMPARE(fromItem.endInclusive, range.endInclusive);
    }
};

RK_REGISTER_TEST(TestRegionOfInterest)
#include "TestRegionOfInterest.moc"
