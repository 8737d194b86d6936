#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/distance/LayoutDistance.h"

using tessel::geometry::Rect;
using tessel::layout::composition::internal::distance::DistanceMeasurement;
using tessel::layout::composition::internal::distance::LayoutDistance;
using tesseltest::failureOf;

namespace {

using editingtest::Area;
constexpr auto layout = &editingtest::pageOfPhotos;

} // namespace

class TestLayoutDistance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alikeLayoutsAreAtZero()
    {
        const auto& distance = LayoutDistance::instance();
        // Three columns and a captioned photo beside a text.
        auto columns = layout(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}, {"c", 220, 0, 100, 100}});
        QCOMPARE(distance.calculate(*columns, *columns, DistanceMeasurement::IMAGE), 0.0);
        QCOMPARE(distance.calculate(*columns, *columns, DistanceMeasurement::PLACEHOLDER), 0.0);
        auto empty = layout(100, 100, {});
        QVERIFY(std::isnan(distance.calculate(*empty, *empty, DistanceMeasurement::IMAGE)));
        QVERIFY(std::isnan(distance.calculate(*empty, *empty, DistanceMeasurement::PLACEHOLDER)));
    }

    void differentAreaCounts()
    {
        const auto& distance = LayoutDistance::instance();
        auto two = layout(200, 100, {{"a", 0, 0, 100, 100}, {"b", 100, 0, 100, 100}});
        auto three = layout(300, 100, {{"a", 0, 0, 100, 100}, {"b", 100, 0, 100, 100}, {"c", 200, 0, 100, 100}});
        // Layouts with different area counts are as different as can be.
        QCOMPARE(distance.calculate(*two, *three, DistanceMeasurement::PLACEHOLDER), 1.0);
        const tessel::layout::composition::AutoLayoutMapper mapper;
        QCOMPARE(distance.calculate(*mapper.toAutoLayout(*two), *mapper.toAutoLayout(*three), DistanceMeasurement::PLACEHOLDER),
                 1.0);
        QCOMPARE(distance.placeholderDistance({Rect(0, 0, 1, 1)}, {}), 1.0);
        QCOMPARE(failureOf([&] { distance.calculate(*two, *three, DistanceMeasurement::IMAGE); }),
                 QString("InvalidArgument: Failed requirement."));
        auto renamed = layout(200, 100, {{"a", 0, 0, 100, 100}, {"x", 100, 0, 100, 100}});
        QVERIFY(failureOf([&] { distance.calculate(*two, *renamed, DistanceMeasurement::IMAGE); }).startsWith("NullReference"));
    }

    void measuresByIdAndByPosition()
    {
        const auto& distance = LayoutDistance::instance();
        auto left = layout(200, 100, {{"a", 0, 0, 100, 100}, {"b", 100, 0, 100, 100}});
        auto swapped = layout(200, 100, {{"a", 100, 0, 100, 100}, {"b", 0, 0, 100, 100}});
        // By id both photos moved by half the page; by position nothing changed.
        QCOMPARE(distance.calculate(*left, *swapped, DistanceMeasurement::IMAGE), 0.25);
        QCOMPARE(distance.calculate(*left, *swapped, DistanceMeasurement::PLACEHOLDER), 0.0);
        // One area shrinks by a tenth of the page width: 2 * sqrt(0.7 * 0.01) each for the changed one.
        auto shrunk = layout(200, 100, {{"a", 0, 0, 80, 100}, {"b", 100, 0, 100, 100}});
        QVERIFY(std::fabs(distance.calculate(*left, *shrunk, DistanceMeasurement::PLACEHOLDER) -
                          std::sqrt(0.7 * 0.01)) < 1e-6);
        // Large differences are clamped to 1 per area.
        QCOMPARE(distance.placeholderDistance({Rect(0, 0, 1, 1)}, {Rect(5, 5, 0, 0)}), 1.0);
        QVERIFY(LayoutDistance::isWithinTolerance(1.0f, 2.0f, 1.0f) && LayoutDistance::isWithinTolerance(3.0f, 2.0f, 1.0f));
        QVERIFY(!LayoutDistance::isWithinTolerance(3.5f, 2.0f, 1.0f));
    }
};

RK_REGISTER_TEST(TestLayoutDistance)
#include "TestLayoutDistance.moc"
