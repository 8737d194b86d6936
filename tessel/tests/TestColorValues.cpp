#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "background/color/ColorDifference.h"
#include "background/color/ColorSearch.h"
#include "background/color/ColorSpace.h"
#include "background/color/GRAYColor.h"
#include "background/color/HSLColor.h"
#include "background/color/HSVColor.h"
#include "background/color/HSVPolarColor.h"
#include "background/color/LABColor.h"
#include "background/color/RGBColor.h"
#include "background/color/SimilarColorsUtils.h"

using namespace tessel::vision::color;
using namespace tessel::vision::internal::color;
using namespace tesseltest;

namespace {

// Lab (D65) back to sRGB bytes, in double precision: the inverse of the
// engine's forward conversion, for the round trips.
std::array<double, 3> labToRgb(double l, double a, double b)
{
    const auto finv = [](double t) { return t > 0.206893 ? t * t * t : (t - 16.0 / 116.0) / 7.787; };
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    const double x = 0.95047 * finv(fx), y = 1.0 * finv(fy), z = 1.08883 * finv(fz);
    const double lin[3] = {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                           0.0557 * x - 0.2040 * y + 1.0570 * z};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        const double c = lin[i] <= 0.0031308 ? 12.92 * lin[i] : 1.055 * std::pow(lin[i], 1 / 2.4) - 0.055;
        out[size_t(i)] = std::clamp(c, 0.0, 1.0) * 255.0;
    }
    return out;
}

} // namespace

class TestColorValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The published CIEDE2000 test data (Sharma, Wu, Dalal 2005), all 34 pairs.
    void sharmaPairs_data()
    {
        QTest::addColumn<QList<double>>("v");
        const double pairs[34][7] = {
            {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
            {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
            {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
            {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
            {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
            {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
            {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
            {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
            {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
            {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
            {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
            {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
            {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
            {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
            {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
            {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
            {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
            {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
            {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
            {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
            {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
            {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
            {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
            {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082}};
        for (int i = 0; i < 34; ++i)
            QTest::newRow(qPrintable(QString("pair %1").arg(i + 1)))
                << QList<double>(pairs[i], pairs[i] + 7);
    }
    void sharmaPairs()
    {
        QFETCH(QList<double>, v);
        const double d = ciede2000(v[0], v[1], v[2], v[3], v[4], v[5]);
        QCOMPARE(std::round(d * 10000.0) / 10000.0, v[6]);
        // symmetric
        QVERIFY(qAbs(ciede2000(v[3], v[4], v[5], v[0], v[1], v[2]) - d) < 1e-9);
    }

    void checksWhenBuilt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("z");
        QTest::addColumn<QString>("failure");
        QTest::newRow("hsl edge") << 0 << 360.0f << 1.0f << 1.0f << "no failure";
        QTest::newRow("hsl hue") << 0 << 360.5f << 0.5f << 0.5f
                                 << "InvalidArgument: Hue value should be expressed in degrees in range 0..360 but was 360.5";
        QTest::newRow("hsl nan") << 0 << NAN << 0.5f << 0.5f
                                 << "InvalidArgument: Hue value should be expressed in degrees in range 0..360 but was NaN";
        QTest::newRow("hsv saturation") << 1 << 10.0f << 1.5f << 0.5f
                                        << "InvalidArgument: Saturation values should between 0 and 1";
        QTest::newRow("lab l") << 2 << 100.5f << 0.0f << 0.0f
                               << "InvalidArgument: Lab value l should be between 0 and 100 but was 100.5";
        QTest::newRow("lab a") << 2 << 50.0f << -0.5f << 0.0f << "no failure";
        QTest::newRow("polar in") << 3 << 3.1415925f << -3.1415925f << 0.0f << "no failure";
        QTest::newRow("polar pi") << 3 << 3.1415927f << 0.0f << 0.0f
                                  << "InvalidArgument: Polar values should be in between -pi and pi";
        QTest::newRow("gray high") << 4 << 256.0f << 0.0f << 0.0f
                                   << "InvalidArgument: Pixel value should between 0 and 255";
        QTest::newRow("gray low") << 4 << -1.0f << 0.0f << 0.0f << "InvalidArgument: Pixel value should between 0 and 255";
        QTest::newRow("gray top") << 4 << 255.0f << 0.0f << 0.0f << "no failure";
    }
    void checksWhenBuilt()
    {
        QFETCH(int, kind);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, z);
        QFETCH(QString, failure);
        QCOMPARE(failureOf([&] {
                     switch (kind) {
                     case 0: HSLColor(x, y, z); break;
                     case 1: HSVColor(x, y, z); break;
                     case 2: LABColor(x, y, z); break;
                     case 3: HSVPolarColor(x, y); break;
                     default: GRAYColor(int(x));
                     }
                 }),
                 failure);
    }

    // Values at or beyond the ends of a channel's byte stay in that byte, at its end.
    void packedChannelsHeldToTheirByte_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("in range") << 10 << 20 << 30 << QList<int>{10, 20, 30};
        QTest::newRow("red above 255") << 256 << 0 << 0 << QList<int>{255, 0, 0};
        QTest::newRow("green far above") << 0 << 1000 << 7 << QList<int>{0, 255, 7};
        QTest::newRow("negative") << -1 << 5 << -300 << QList<int>{0, 5, 0};
    }
    void packedChannelsHeldToTheirByte()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QList<int>, expected);
        const RGBColor color(r, g, b);
        QCOMPARE((QList<int>{color.r(), color.g(), color.b()}), expected);
        QVERIFY(RGBColorValue(r, g, b).word() <= 0xFFFFFF);
    }

    void labEndsOfRange()
    {
        const LABColor top(100, 128, 128);
        QCOMPARE(top.l(), 100.0f);
        QCOMPARE(top.a(), 127.0f);
        QCOMPARE(top.b(), 127.0f);
        const LABColor bottom(0, -128, -128);
        QCOMPARE(bottom.a(), -128.0f);
        QCOMPARE(bottom.b(), -128.0f);
        // no byte spills into the next one
        QCOMPARE(LABColorValue(100, 128, 128).word(), uint64_t(0xFFFFFF));
    }

    void encodings()
    {
        const HSLColor top(360, 1, 1);
        QCOMPARE(top.h(), 360.0f);
        QCOMPARE(HSLColorValue(359.99f, 0, 0).h(), 32766.0f / 32767.0f * 360.0f);
        const LABColor lab(50, -0.5f, 0);
        QCOMPARE(lab.a(), -1.0f);
        QVERIFY(qAbs(lab.l() - 49.804f) < 1e-3f);
        QVERIFY(!LABColorValue(50, -128, 0).value().isValid());
        QVERIFY(failureOf([] { LABColor(LABColorValue(50, -128, 0)); }) == "no failure");
        QCOMPARE(q(RGBColorValue(1, 2, 3).value().toString()), QString("RGBColorValue(r=1,g=2,b=3)"));
        QCOMPARE(q(HSLColorValue(360, 1, 1).value().toString()), QString("HSLColorValue(h=360.0,s=1.0,l=1.0)"));
        QCOMPARE(RGBColor(255, 0, 0).hashCode(), 245055);
        QVERIFY(HSLColor(10, 0.5f, 0.5f).equals(HSLColor(10, 0.5f, 0.5f)));
        QCOMPARE(HSLColor(10, 0.5f, 0.5f).hashCode(), HSLColor(10, 0.5f, 0.5f).hashCode());
        const HSVPolarColor p1(0.1f, 0.2f), p2(0.1f, 0.2f);
        QVERIFY(!p1.equals(p2) && p1.equals(p1));
        QCOMPARE(q(toString(ColorModel::HSV_POLAR)), QString("Hsv polar"));
        QCOMPARE(q(toString(ColorDistance::CIE2000)), QString("CIE2000"));
    }

    void conversions()
    {
        const ColorValue red = RGBColorValue(255, 0, 0);
        const HSLColorValue hsl = HSLColorValue::of(red.convert(ColorModel::HSL));
        QCOMPARE(hsl.h(), 0.0f);
        QCOMPARE(hsl.s(), 1.0f);
        QCOMPARE((hsl.word() >> 32) & 0xFFFF, uint64_t(16383));
        QVERIFY(red.convert(ColorModel::HSV) == ColorValue(HSVColorValue(0, 1, 1)));
        QCOMPARE(GRAYColorValue::of(red.convert(ColorModel::GRAY)).gray(), 85);
        const LABColorValue lab = LABColorValue::of(red.convert(ColorModel::LAB));
        QVERIFY(qAbs(lab.l() - 52.941f) < 1e-3f);
        QCOMPARE(lab.a(), 80.0f);
        QCOMPARE(lab.b(), 67.0f);
        const LABColorValue white = LABColorValue::of(ColorValue(RGBColorValue(255, 255, 255)).convert(ColorModel::LAB));
        QCOMPARE(white.l(), 100.0f);
        QCOMPARE(white.b(), -1.0f);
        QCOMPARE(LABColorValue::of(ColorValue(RGBColorValue(0, 0, 0)).convert(ColorModel::LAB)).b(), 0.0f);
        QVERIFY(red.convert(ColorModel::HSL).convert(ColorModel::RGB) == ColorValue(RGBColorValue(254, 0, 0)));
        QVERIFY(red.convert(ColorModel::HSV).convert(ColorModel::RGB) == red);
        QVERIFY(ColorValue(HSVColorValue(0, 1, 0.5f)).convert(ColorModel::RGB) == ColorValue(RGBColorValue(127, 0, 0)));
        QVERIFY(ColorValue(HSVColorValue(200, 0.5f, 0.8f)).convert(ColorModel::RGB)
                == ColorValue(RGBColorValue(102, 170, 204)));
        QVERIFY(ColorValue(HSVColorValue(360, 1, 1)).convert(ColorModel::RGB)
                == ColorValue(HSVColorValue(0, 1, 1)).convert(ColorModel::RGB));
        const HSLColorValue dark = HSLColorValue::of(ColorValue(HSVColorValue(120, 1, 0)).convert(ColorModel::HSL));
        QCOMPARE(dark.s(), 0.0f);
        QCOMPARE(dark.l(), 0.0f);
        const HSVPolarColorValue polar =
            HSVPolarColorValue::of(ColorValue(HSVColorValue(0, 1, 0.25f)).convert(ColorModel::HSV_POLAR));
        QVERIFY(qAbs(polar.x() - 0.49998f) < 1e-4f);
        QCOMPARE(polar.y(), 0.0f);
        QCOMPARE(failureOf([] { ColorValue(HSLColorValue(1, 1, 1)).convert(ColorModel::LAB); }),
                 QString("ColorSpaceConversionException: Conversion from color model Hsl to color model Lab is not allowed."));
        QVERIFY(failureOf([] { ColorValue(GRAYColorValue(3)).convert(ColorModel::RGB); }).startsWith("ColorSpace"));
        const ColorValue lab0 = LABColorValue(1, 2, 3);
        QVERIFY(lab0.convert(ColorModel::LAB) == lab0);
    }

    void distances()
    {
        const ColorValue black = RGBColorValue(0, 0, 0), white = RGBColorValue(255, 255, 255);
        QVERIFY(qAbs(black.distance(white) - 1.7320508f) < 1e-6f);
        QVERIFY(qAbs(ColorValue(HSLColorValue(1, 0.5f, 0.5f)).distance(HSLColorValue(359, 0.5f, 0.5f)) - 0.9944f) < 1e-3f);
        QVERIFY(failureOf([] { ColorValue(HSVColorValue(1, 1, 1)).distance(HSLColorValue(1, 1, 1)); })
                    .startsWith("ColorSpaceConversionException"));
        QVERIFY(failureOf([] { ColorValue(HSLColorValue(1, 1, 1)).distance(HSVColorValue(1, 1, 1)); }) == "no failure");
        QCOMPARE(ColorValue(LABColorValue(50, 3, 4)).distance(LABColorValue(50, 3, 4), ColorDistance::CIE2000), 0.0f);
        QCOMPARE(failureOf([] { ColorValue(GRAYColorValue(1)).distance(GRAYColorValue(2), ColorDistance::CIE2000); }),
                 QString("NotImplemented: An operation is not implemented."));
        QVERIFY(failureOf([&] { black.distance(HSLColorValue(1, 1, 1), ColorDistance::CIE2000); })
                    .contains("Hsl to color model Lab"));
        QVERIFY(findNearestColor({RGBColorValue(10, 0, 0), RGBColorValue(0, 10, 0)}, black)
                == ColorValue(RGBColorValue(10, 0, 0)));
        QVERIFY(failureOf([] { findNearestColor({}, RGBColorValue(0, 0, 0)); }).startsWith("NullReference"));
        const auto r = std::make_shared<RGBColor>(255, 0, 0), b = std::make_shared<RGBColor>(0, 0, 255);
        const auto reduced = SimilarColorsUtils::instance().removeSimilarColors({r, r, b});
        QCOMPARE(reduced.size(), size_t(2));
        QVERIFY(reduced[1]->equals(*b));
        QVERIFY(SimilarColorsUtils::instance().similarColorsContained({}, {r}));
        QVERIFY(!SimilarColorsUtils::instance().similarColorsContained({r}, {}));
    }

    // sRGB to Lab and back lands within the Lab value's own quantisation.
    void labRoundTrips()
    {
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 17)
                for (int b = 0; b < 256; b += 17) {
                    const LABColorValue lab =
                        LABColorValue::of(ColorValue(RGBColorValue(r, g, b)).convert(ColorModel::LAB));
                    // the stored a and b are cut toward minus infinity by up to one
                    double best = 1e9;
                    for (double da : {0.0, 0.5, 1.0})
                        for (double db : {0.0, 0.5, 1.0})
                            for (double dl : {0.0, 0.2, 0.39}) {
                                const auto back = labToRgb(lab.l() + dl, lab.a() + da, lab.b() + db);
                                best = std::min(best, std::max({qAbs(back[0] - r), qAbs(back[1] - g), qAbs(back[2] - b)}));
                            }
                    QVERIFY2(best < 3.5, qPrintable(QString("%1 %2 %3: %4").arg(r).arg(g).arg(b).arg(best)));
                }
    }
};

RK_REGISTER_TEST(TestColorValues)
#include "TestColorValues.moc"
