#include <QTest>
#include <vector>

#include "RkGPXTrackSmoothing.h"
#include "RkTestRegistry.h"

namespace {
std::vector<QPointF> zigzag(int count)
{
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i, i % 2 ? 3.0 : 0.0);
    return points;
}
} // namespace

class TestRkGPXTrackSmoothing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chordPoint()
    {
        std::vector<QPointF> points{{0, 0}, {1, 1}, {2, 0}};
        RkGPXTrackSmoothing(points.data(), 3, 0.0, 1).run();
        QCOMPARE(points[1], QPointF(1, 0));
        QCOMPARE(points[0], QPointF(0, 0));
        QCOMPARE(points[2], QPointF(2, 0));
    }

    void strengthOneKeepsEverything()
    {
        std::vector<QPointF> points = zigzag(10);
        const std::vector<QPointF> before = points;
        RkGPXTrackSmoothing(points.data(), 10, 1.0, 1).run();
        QCOMPARE(points, before);
    }

    void fixPointsOfTenInFour()
    {
        std::vector<QPointF> points = zigzag(10);
        const std::vector<QPointF> before = points;
        RkGPXTrackSmoothing smoothing(points.data(), 10, 0.0, 4);
        QCOMPARE(smoothing.fixPoint(1), 1);
        QCOMPARE(smoothing.fixPoint(2), 4);
        QCOMPARE(smoothing.fixPoint(3), 6);
        smoothing.run();
        for (int fix : {0, 1, 4, 6, 9})
            QCOMPARE(points[fix], before[fix]);
        // Points 2 and 3 lie on the chord from point 1 (1, 3) to point 4 (4, 0).
        for (int i : {2, 3})
            QVERIFY(qAbs(points[i].x() + points[i].y() - 4.0) < 1e-9);
        QCOMPARE(points[5], QPointF(5, 0));  // midway between (4, 0) and (6, 0)
    }

    void unchangedCases_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("segments");
        QTest::newRow("five in three") << 5 << 3;
        QTest::newRow("two points") << 2 << 1;
        QTest::newRow("more segments than points") << 6 << 40;
    }
    void unchangedCases()
    {
        QFETCH(int, count);
        QFETCH(int, segments);
        std::vector<QPointF> points = zigzag(count);
        const std::vector<QPointF> before = points;
        RkGPXTrackSmoothing(points.data(), count, 0.0, segments).run();
        QCOMPARE(points, before);
    }

    void segmentClamping()
    {
        QCOMPARE(RkGPXTrackSmoothing::estimateFixPoints(0, 10), 1);
        QCOMPARE(RkGPXTrackSmoothing::estimateFixPoints(-3, 10), 1);
        QCOMPARE(RkGPXTrackSmoothing::estimateFixPoints(40, 10), 10);
    }

    void pointOnBothFixPoints()
    {
        std::vector<QPointF> points{{1, 1}, {1, 1}, {1, 1}};
        RkGPXTrackSmoothing(points.data(), 3, 0.0, 1).run();
        QCOMPARE(points[1], QPointF(1, 1));
    }

    // n·d overflows an int for long tracks with many segments: the fix points
    // must still rise to the last point.
    void longTrackWithManySegments()
    {
        const int count = 3000000;
        const int segments = 1000;
        std::vector<QPointF> points(count);
        RkGPXTrackSmoothing smoothing(points.data(), count, 0.5, segments);
        QCOMPARE(smoothing.fixPoint(segments - 1), count / segments * (segments - 1) - 1);
        QCOMPARE(smoothing.fixPoint(999), 2996999);
        for (int d = 2; d < segments; ++d)
            QVERIFY(smoothing.fixPoint(d) > smoothing.fixPoint(d - 1));
    }
};

RK_REGISTER_TEST(TestRkGPXTrackSmoothing)
#include "TestRkGPXTrackSmoothing.moc"
