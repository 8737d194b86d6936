#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/RectFunctions.h"

using namespace tessel::geometry;
using namespace tesseltest;

class TestRectFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointContainment()
    {
        const Rect r(0, 0, 10, 10);
        QVERIFY(contains(r, 0, 0));
        QVERIFY(contains(r, 9.99f, 9.99f));
        QVERIFY(!contains(r, 10, 5));
        QVERIFY(!contains(r, 5, 10));
        QVERIFY(!contains(r, 10.0f, 5.0f));
    }

    void rectContainment()
    {
        const Rect r(0, 0, 10, 10);
        QVERIFY(contains(r, Rect(0, 0, 10, 10)));
        QVERIFY(encloses(r, Rect(0, 0, 10, 10)));
        QVERIFY(contains(r, Rect(2, 2, 0, 0)));
        QVERIFY(encloses(r, Rect(2, 2, 0, 0)));
        QVERIFY(!contains(r, Rect(5, 5, 6, 1)));
        QVERIFY(!encloses(r, Rect(5, 5, 6, 1)));
        QVERIFY(!contains(Rect(10, 0, -10, 10), Rect(5, 5, 0, 0)));
        QVERIFY(encloses(r, Rect(NAN, 2, 1, 1)));
        QVERIFY(!contains(r, Rect(NAN, 2, 1, 1)));
        QVERIFY(enclosesAll(r, {}));
        QVERIFY(enclosesAll(r, {Rect(1, 1, 1, 1), Rect(2, 2, 8, 8)}));
        QVERIFY(!enclosesAll(r, {Rect(1, 1, 1, 1), Rect(2, 2, 9, 8)}));
    }

    void intersections()
    {
        QVERIFY(intersects(Rect(0, 0, 10, 10), Rect(10, 10, 5, 5)));
        QVERIFY(!intersect(Rect(0, 0, 10, 10), Rect(10, 10, 5, 5)));
        QVERIFY(!intersects(Rect(0, 0, 10, 10), Rect(10.5f, 10, 5, 5)));
        const auto overlap = intersect(Rect(0, 0, 10, 10), Rect(5, 5, 10, 10));
        QVERIFY(overlap && *overlap == Rect(5, 5, 5, 5));
        QCOMPARE(intersectionOverUnion(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)), 1.0f);
        QCOMPARE(intersectionOverUnion(Rect(0, 0, 10, 10), Rect(5, 0, 10, 10)), 50.0f / 150.0f);
        QCOMPARE(intersectionOverUnion(Rect(0, 0, 10, 10), std::nullopt), 0.0f);
        QCOMPARE(intersectionOverUnion(Rect(0, 0, 10, 10), Rect(20, 20, 5, 5)), 0.0f);
        QVERIFY(std::isnan(intersectionOverUnion(Rect(0, 0, 0, 0), Rect(0, 0, 0, 0))));
    }

    void normalising()
    {
        const Rect n = normalize(Rect(100, 50, 300, 150), 3000, 2000);
        QCOMPARE(n.getLeft(), 0.033333f);
        QCOMPARE(n.getTop(), 0.025f);
        QCOMPARE(n.getWidth(), 0.1f);
        QCOMPARE(n.getHeight(), 0.075f);
        const Rect c = normalizeClamped(Rect(-10, 50, 400, 10), 100, 100);
        QCOMPARE(c.getLeft(), 0.0f);
        QCOMPARE(c.getTop(), 0.5f);
        QCOMPARE(c.getWidth(), 1.0f);
        QCOMPARE(c.getHeight(), 0.1f);
        QVERIFY(std::isinf(normalize(Rect(1, 1, 1, 1), 0, 1).getLeft()));
        // 1/3 reduced to six decimals
        QCOMPARE(normalize(Rect(1, 0, 0, 0), 3, 1).getLeft(), 0.333333f);
    }

    void distances_data()
    {
        QTest::addColumn<Rect>("a");
        QTest::addColumn<Rect>("b");
        QTest::addColumn<float>("expected");
        QTest::newRow("beside") << Rect(0, 0, 10, 10) << Rect(20, 0, 10, 10) << 10.0f;
        QTest::newRow("diagonal") << Rect(0, 0, 10, 10) << Rect(20, 30, 10, 10) << float(std::hypot(10.0, 20.0));
        QTest::newRow("overlapping") << Rect(0, 0, 10, 10) << Rect(5, 5, 10, 10) << 0.0f;
        QTest::newRow("left edges") << Rect(0, 0, 2, 2) << Rect(10, 0, 20, 2) << 0.0f;
        QTest::newRow("infinite") << Rect(0, 0, 2, 2) << Rect(INFINITY, 0, 2, 2) << float(INFINITY);
    }
    void distances()
    {
        QFETCH(Rect, a);
        QFETCH(Rect, b);
        QFETCH(float, expected);
        QCOMPARE(distanceTo(a, b), expected);
        QCOMPARE(distanceTo(b, a), expected);
    }

    void largestAndBounds()
    {
        QVERIFY(largestByArea({Rect(0, 0, 2, 3), Rect(5, 5, 3, 2)}) == Rect(0, 0, 2, 3));
        QVERIFY(largestByArea({Rect(0, 0, 2, 3), Rect(5, 5, 3, 3)}) == Rect(5, 5, 3, 3));
        QVERIFY(largestByArea({Rect(0, 0, 2, 3), Rect(1, 1, NAN, 1)}).getLeft() == 1.0f);
        QCOMPARE(failureOf([] { largestByArea({}); }), QString("NoSuchElement"));
        QVERIFY(*boundingBox({Rect(0, 0, 1, 1), Rect(5, -2, 1, 1)}) == Rect(0, -2, 6, 3));
        QVERIFY(*boundingBox({Rect(3, 3, -1, 1)}) == Rect(3, 3, -1, 1));
        QVERIFY(!boundingBox({}));
        QVERIFY(std::isnan(boundingBox({Rect(0, 0, 1, 1), Rect(NAN, 0, 1, 1)})->getLeft()));
    }

    void moving()
    {
        QVERIFY(relativeTo(Rect(10, 20, 30, 40), Rect(500, 500, 100, 200)) == Rect(0.1f, 0.1f, 0.3f, 0.2f));
        QVERIFY(translate(Rect(1, 2, 3, 4), 1, -1) == Rect(2, 1, 3, 4));
        QVERIFY(plus(Rect(1, 2, 3, 4), Offset(1, 1)) == Rect(2, 3, 3, 4));
        QVERIFY(minus(Rect(1, 2, 3, 4), Offset(1, 1)) == Rect(0, 1, 3, 4));
        QVERIFY(scale(Rect(1, 2, 3, 4), 2) == Rect(2, 4, 6, 8));
        QCOMPARE(area(Rect(1, 2, 3, 4)), 12.0f);
        QVERIFY(getCenter(Rect(0, 0, 4, 2)) == Offset(2, 1));
    }

    void sizes()
    {
        QCOMPARE(getWidthInt(Size(2.9f, -2.9f)), 2);
        QCOMPARE(getHeightInt(Size(2.9f, -2.9f)), -2);
        QCOMPARE(getWidthInt(Size(NAN, 1.0f)), 0);
        QCOMPARE(getWidthInt(Size(3e9f, 1.0f)), 2147483647);
        QCOMPARE(getHeightInt(Size(1.0f, -3e9f)), int32_t(-2147483647 - 1));
        QVERIFY(isHorizontal(Size(3, 3)));
        QVERIFY(!isHorizontal(Size(NAN, 3.0f)));
        QCOMPARE(getAspectRatio(Size(4, 2)), 2.0f);
        QVERIFY(toRect(Size(4, 2), 1, 1) == Rect(1, 1, 4, 2));
        QVERIFY(sizeOf(3, 2.5) == Size(3.0f, 2.5f));
    }
};

RK_REGISTER_TEST(TestRectFunctions)
#include "TestRectFunctions.moc"
