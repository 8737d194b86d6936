#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/vision/SaliencyMapFactory.h"
#include "data/vision/SaliencyRegionExtractor.h"

using namespace tessel::data;
using namespace tessel::internal;
using namespace tesseltest;

namespace {

std::vector<float> square(int size, int left, int top, int right, int bottom, float value)
{
    std::vector<float> data(size_t(size * size), 0.0f);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            data[size_t(x + y * size)] = value;
    return data;
}

} // namespace

class TestSaliency : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void maps()
    {
        QCOMPARE(failureOf([] { SaliencyMap(10, 10, std::vector<float>(99)); }),
                 QString("InvalidArgument: Width and height doesn't match the size of the given pixel array."));
        // a product that wraps in 32 bits never matches a small array
        QCOMPARE(failureOf([] { SaliencyMap(65536, 65536, std::vector<float>()); }),
                 QString("InvalidArgument: Width and height doesn't match the size of the given pixel array."));
        const float pixels[6] = {0, 1, 2, 3, 4, 5};
        const SaliencyMapPtr map = SaliencyMapFactory().create(3, 2, pixels);
        QCOMPARE(map->data()[4], 4.0f);
        QVERIFY(size(*map) == tessel::geometry::Size(3, 2));
        QVERIFY(failureOf([] { SaliencyMapFactory().create(-3, 2, nullptr); }).startsWith("InvalidArgument"));
    }

    void extraction()
    {
        const SaliencyMap map(224, 224, square(224, 10, 20, 30, 50, 0.6f));
        const SaliencyRegionPtr region = SaliencyRegionExtractor().extract(map);
        QVERIFY(region);
        QVERIFY(region->minimumBoundingRect() == tessel::geometry::Rect(10, 20, 20, 30));
        QCOMPARE(region->cumulativeColumnSums().back(), 21 * 31 * 153);
        QCOMPARE(region->cumulativeRowSums().back(), 21 * 31 * 153);
        QCOMPARE(region->cumulativeColumnSums()[10], 31 * 153);
        QCOMPARE(region->cumulativeColumnSums()[9], 0);
        QCOMPARE(region->cumulativeRowSums()[21], 2 * 21 * 153);
        QVERIFY(region->size() == tessel::geometry::Size(224, 224));
        QCOMPARE(q(region->toString()),
                 QString("SaliencyRegion(width=224, height=224, minimumBoundingRect= Rect(left=10.0, top=20.0, width=20.0, height=30.0))"));
    }

    void noRegion()
    {
        QVERIFY(!SaliencyRegionExtractor().extract(SaliencyMap(50, 50, square(50, 5, 7, 40, 7, 0.9f))));
        QVERIFY(!SaliencyRegionExtractor().extract(SaliencyMap(50, 50, square(50, 5, 7, 5, 30, 0.9f))));
        QVERIFY(!SaliencyRegionExtractor().extract(SaliencyMap(50, 50, std::vector<float>(2500, 0.59f))));
        QVERIFY(!SaliencyRegionExtractor().extract(SaliencyMap(0, 0, {})));
        QVERIFY(!SaliencyRegionExtractor().extract(SaliencyMap(50, 50, std::vector<float>(2500, NAN))));
    }

    void thresholdPixels()
    {
        // 0.6 scales to 153 and counts; just below 0.6 counts for neither box nor profile
        std::vector<float> data = square(20, 2, 2, 5, 5, 0.6f);
        data[size_t(15 + 15 * 20)] = std::nextafter(0.6f, 0.0f);
        const SaliencyRegionPtr region = SaliencyRegionExtractor().extract(SaliencyMap(20, 20, data));
        QVERIFY(region->minimumBoundingRect() == tessel::geometry::Rect(2, 2, 3, 3));
        QCOMPARE(region->cumulativeColumnSums().back(), 16 * 153);
    }

    void regionValues()
    {
        const SaliencyRegion a(4, 3, tessel::geometry::Rect(1, 1, 2, 1), {0, 5, 5, 9}, {1, 2, 9});
        const SaliencyRegion b(4, 3, tessel::geometry::Rect(1, 1, 2, 1), {0, 5, 5, 9}, {1, 2, 9});
        QVERIFY(a == b);
        QVERIFY(!(a == SaliencyRegion(4, 3, tessel::geometry::Rect(1, 1, 2, 1), {0, 5, 5, 9}, {1, 2, 8})));
        int32_t h = 4;
        h = mix(h, 3);
        h = mix(h, tessel::geometry::Rect(1, 1, 2, 1).hashCode());
        h = mix(h, mix(mix(mix(mix(1, 0), 5), 5), 9));
        h = mix(h, mix(mix(mix(1, 1), 2), 9));
        QCOMPARE(a.hashCode(), h);
    }
};

RK_REGISTER_TEST(TestSaliency)
#include "TestSaliency.moc"
