#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "geometry/Measurement.h"
#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/data/Color.h"
#include "layout/composition/data/LayoutConfiguration.h"
#include "util/Hashing.h"

using namespace tessel::layout::composition::data;
using tessel::geometry::MeasurementUnit;
using tessel::geometry::Rect;
using namespace tesseltest;

namespace {
LayoutConfiguration::Builder builder()
{
    return LayoutConfiguration::Builder(MeasurementUnit::TENTH_MM, 300.0f, 200.0f, 72.0f);
}
} // namespace

class TestLayoutConfiguration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults()
    {
        LayoutConfiguration c = builder().build();
        QCOMPARE(c.getPadding(), Padding(0.0f));
        QCOMPARE(c.getSafetyPadding(), SafetyPadding::ZERO);
        QCOMPARE(c.getBleedMargin(), BleedMargin::ZERO);
        QCOMPARE(c.getHorizontalSpacing(), 0.0f);
        QCOMPARE(c.getSeed(), int64_t(32435345));
        QVERIFY(c.getScaleMode() == ScaleMode::ASPECT_FILL_CONTENT_AWARE);
        QVERIFY(c.getLayoutType() == LayoutType::Default());
        QVERIFY(c.getRestrictedAreas().empty());
        QVERIFY(!c.getForceFullCanvasSize() && !c.isUsingSaliency());
        QCOMPARE(c.getId().size(), size_t(11));
        QVERIFY(c.getId().rfind("layout", 0) == 0);
        QVERIFY(q(c.toString()).contains(", dpi=72.0,layoutType=Default, restrictedAreas=[])"));
    }

    void equalityIgnoresUnitAndDpi()
    {
        LayoutConfiguration a = builder().setId("x").build();
        LayoutConfiguration b = LayoutConfiguration::Builder(MeasurementUnit::MM, 300.0f, 200.0f, 300.0f).setId("x").build();
        QVERIFY(a == b);
        QCOMPARE(a.hashCode(), b.hashCode());
        QVERIFY(!(a == builder().setId("x").setSeed(1).build()));
        // the extension block with nothing to do copies its source
        QVERIFY(tessel_layout_composition_LayoutConfiguration_extension_block(a, [](auto&) {}) == a);
        // equal paddings of -0 and +0 hash alike
        LayoutConfiguration negative = builder().setId("x").setPadding(-0.0f).build();
        QVERIFY(negative == a);
        QCOMPARE(negative.hashCode(), a.hashCode());
    }

    void layoutRect_data()
    {
        QTest::addColumn<float>("padding");
        QTest::addColumn<float>("safety");
        QTest::addColumn<float>("bleed");
        QTest::addColumn<Rect>("expected");
        QTest::newRow("inset by padding") << 10.0f << 0.0f << 3.0f << Rect(10, 10, 280, 180);
        QTest::newRow("grown into bleed") << 0.0f << 5.0f << 3.0f << Rect(-3, -3, 306, 206);
        QTest::newRow("padding equal to safety") << 5.0f << 5.0f << 3.0f << Rect(-3, -3, 306, 206);
        QTest::newRow("NaN padding insets") << NAN << 5.0f << 3.0f << Rect(NAN, NAN, NAN, NAN);
    }

    void layoutRect()
    {
        QFETCH(float, padding);
        QFETCH(float, safety);
        QFETCH(float, bleed);
        QFETCH(Rect, expected);
        Rect r = builder().setPadding(padding).setSafetyPadding(safety).setBleedMargin(bleed).build().layoutRect();
        if (std::isnan(padding)) {
            QVERIFY(std::isnan(r.getLeft()) && std::isnan(r.getWidth()));
            return;
        }
        QCOMPARE(r, expected);
    }

    void edgeSetters()
    {
        LayoutConfiguration c = builder().setPadding(1, 2, 3, 5).setLeftPadding(4).setBottomBleedMargin(7).build();
        QCOMPARE(c.getPadding(), Padding(4, 2, 3, 5));
        QCOMPARE(c.getBleedMargin(), BleedMargin(0.0f, 0.0f, 0.0f, 7.0f));
        QCOMPARE(BleedMargin(1, 2, 3, 4), BleedMargin(1.0f, 2.0f, 3.0f, 4.0f));
        QCOMPARE(BleedMargin(1, 2, 3, 4).getSize(), tessel::geometry::Size(4.0f, 6.0f));
        QCOMPARE(SafetyPadding(1, 2, 3, 4), SafetyPadding(1.0f, 2.0f, 3.0f, 4.0f));
    }

    void colours_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("failure");
        QTest::newRow("red too large") << 256 << 0 << 1.0 << "InvalidArgument: Red value should be in 0..255 but was 256.";
        QTest::newRow("red negative") << -1 << 0 << 0.0 << "InvalidArgument: Red value should be in 0..255 but was -1.";
        QTest::newRow("green") << 0 << 300 << 0.0 << "InvalidArgument: Green value should be in 0..255 but was 300.";
        QTest::newRow("alpha") << 0 << 0 << 1.5 << "InvalidArgument: Alpha value should be in 0.0..1.0 but was 1.5.";
        QTest::newRow("NaN alpha") << 0 << 0 << double(NAN) << "InvalidArgument: Alpha value should be in 0.0..1.0 but was NaN.";
        QTest::newRow("valid") << 255 << 0 << 0.5 << "no failure";
    }

    void colours()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(double, alpha);
        QFETCH(QString, failure);
        QCOMPARE(failureOf([&] { Color(red, green, 0, alpha); }), failure);
    }

    void paddingArithmetic()
    {
        Padding a(1, 2, 3, 4), b(-5, 1, 1, 1);
        QCOMPARE(a.plus(b), Padding(0, 3, 4, 5));
        QCOMPARE(a.minus(b), Padding(6, 1, 2, 3));
        QCOMPARE(SafetyPadding(3, 7, 2, 7).largestSide(), 7.0f);
        QVERIFY(std::isnan(SafetyPadding(3.0f, NAN, 2.0f, 7.0f).largestSide()));
        // numerically equal sides hash alike, -0 included; NaN equals nothing
        QVERIFY(Padding(0.0f, 1, 1, 1) == Padding(-0.0f, 1, 1, 1));
        QCOMPARE(Padding(0.0f, 1, 1, 1).hashCode(), Padding(-0.0f, 1, 1, 1).hashCode());
        QCOMPARE(SafetyPadding(0.0f, 0.0f, -0.0f, 0.0f).hashCode(), SafetyPadding::ZERO.hashCode());
        QVERIFY(!(Padding(NAN) == Padding(NAN)));
    }

    void layoutTypes()
    {
        QVERIFY(!(LayoutType::RoundCorners(0.0f, 1, 1, 1) == LayoutType::RoundCorners(-0.0f, 1, 1, 1)));
        QVERIFY(LayoutType::RoundCorners(NAN, 1, 1, 1) == LayoutType::RoundCorners(NAN, 1, 1, 1));
        QVERIFY(LayoutType::Elegant({Padding(2)}) == LayoutType::Elegant({Padding(2)}));
        QCOMPARE(failureOf([] { LayoutType::Elegant({}); }),
                 QString("InvalidArgument: We need at least one padding to generate an elegant layout"));
        QVERIFY(LayoutType::CrookedDelight(3).isAreaDecoration());
        QVERIFY(!LayoutType::Salon().isAreaDecoration() && LayoutType::Salon().isSalonOrElegant());
        QCOMPARE(q(LayoutType::CrookedDelight(3).toString()), QString("CrookedDelight(angle=3.0)"));
    }

    void toCompositionConfiguration()
    {
        LayoutConfiguration c = builder()
                                    .setPadding(10)
                                    .setSpacing(4)
                                    .setSeed(7)
                                    .addRestrictedArea(20, 30, 5, 5)
                                    .setLayoutType(LayoutType::Elegant({Padding(12), Padding(10, 20, 30, 40)}))
                                    .build();
        auto b = c.toBricConfiguration(tessel::geometry::Size(280.0f, 180.0f));
        QCOMPARE(b.getSize(), tessel::geometry::Size(280.0f, 180.0f));
        QCOMPARE(b.getSeed(), int64_t(7));
        QCOMPARE(b.getRestrictedAreas().at(0), Rect(10, 20, 5, 5));
        QVERIFY(b.getLayoutType() == LayoutType::Elegant({Padding(2), Padding(0, 10, 20, 30)}));
        QCOMPARE(b.getBleedMargin(), BleedMargin::ZERO);
        QCOMPARE(b.getHorizontalSpacing(), 4.0f);
        QCOMPARE(failureOf([] {
                     LayoutConfiguration::Builder(MeasurementUnit::MM, 1.0f, 1.0f, 0.0f)
                         .build()
                         .toBricConfiguration(tessel::geometry::Size(1.0f, 1.0f));
                 }),
                 QString("InvalidArgument: DPI must be greater than zero."));
    }
};

RK_REGISTER_TEST(TestLayoutConfiguration)
#include "TestLayoutConfiguration.moc"
