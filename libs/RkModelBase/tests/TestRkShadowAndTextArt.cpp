#include <QTest>

#include "RkShadowConfig.h"
#include "RkTestRegistry.h"
#include "RkTextArtConfig.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
double units(const RkDistance& distance)
{
    return distance.value(UNIT_PIXEL);
}

RkShadowConfig shadow(double distance, int angle)
{
    return RkShadowConfig(true, RkDistance(distance, UNIT_PIXEL), RkAngle(angle), 128, RkDistance(4, UNIT_PIXEL),
                          RkDistance(60, UNIT_PIXEL));
}
} // namespace

class TestRkShadowAndTextArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shadowDefaults()
    {
        const RkShadowConfig config;
        QCOMPARE(config, RkShadowConfig::NoShadow);
        QVERIFY(!config.enabled());
        QCOMPARE(units(config.distance()), 50.0);
        QCOMPARE(units(RkShadowConfig::createFromXML(QDomElement()).distance()), 50.0);
        const RkShadowConfig fromNull{QDomElement()};
        QCOMPARE(units(fromNull.blur()), 2.0);
        QCOMPARE(units(fromNull.overhang()), 20.0);
        QDomDocument document;
        const RkShadowConfig empty(parse(document, QStringLiteral("<shadow/>")));
        QCOMPARE(units(empty.blur()), 4.0);
        QCOMPARE(units(empty.overhang()), 60.0);
    }

    // Project files of the current form: a disabled shadow leaves no trace.
    void projectFileForm()
    {
        QDomDocument document;
        QDomElement decoration = document.createElement(QStringLiteral("decoration"));
        RkShadowConfig off = shadow(30, 90);
        off.setEnabled(false);
        off.toLQF(decoration);
        QVERIFY(!decoration.hasChildNodes());
        QCOMPARE(RkShadowConfig::createFromLQF(decoration), RkShadowConfig::NoShadow);

        const RkShadowConfig on = shadow(30, 90);
        on.toLQF(decoration);
        const QDomElement written = decoration.firstChildElement(QStringLiteral("shadow"));
        QCOMPARE(written.attribute(QStringLiteral("shadowEnabled")), QStringLiteral("1"));
        QCOMPARE(written.attribute(QStringLiteral("shadowAngle")), QStringLiteral("90"));
        QCOMPARE(written.attribute(QStringLiteral("shadowWidthInMM")).toDouble(), 6.0);
        QCOMPARE(RkShadowConfig::createFromLQF(decoration), on);

        QDomDocument bare;
        const RkShadowConfig defaults = RkShadowConfig::createFromLQF(parse(bare, QStringLiteral("<decoration><shadow/></decoration>")));
        QVERIFY(!defaults.enabled());
        QCOMPARE(units(defaults.distance()), 50.0);
        QCOMPARE(defaults.angle().degrees(), 125);
        QCOMPARE(defaults.intensity(), 128);
        QCOMPARE(units(defaults.blur()), 5.0);
        QCOMPARE(units(defaults.overhang()), 60.0);
    }

    void versionThreeForm()
    {
        QDomDocument document;
        const QDomElement off = parse(document, QStringLiteral(
            "<imagearea><shadow shadowEnabled='false' shadowDistance='30'/></imagearea>"));
        QCOMPARE(RkShadowConfig::createFromLQFV3(off), RkShadowConfig::NoShadow);
        QDomDocument flat;
        const RkShadowConfig onArea = RkShadowConfig::createFromLQFV3(
            parse(flat, QStringLiteral("<imagearea shadowEnabled='1' shadowDistance='30'/>")));
        QVERIFY(onArea.enabled());
        QCOMPARE(units(onArea.distance()), 30.0);
    }

    void plainFormRoundTrip()
    {
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("decoration"));
        const RkShadowConfig on = shadow(35, 200);
        const QDomElement written = on.buildXML(parent);
        QCOMPARE(RkShadowConfig::createFromXML(written), on);
    }

    void intensityPercent()
    {
        RkShadowConfig config = shadow(20, 90);
        config.setIntensityInPercent(50);
        QCOMPARE(config.intensity(), 128);
        QCOMPARE(config.intensityInPercent(), 50);
        config.setIntensityInPercent(100);
        QCOMPARE(config.intensity(), 255);
        config.setIntensityInPercent(0);
        QCOMPARE(config.intensity(), 0);
    }

    void applyKeepsAngleZeroAndNegativeIntensity()
    {
        RkShadowConfig config = shadow(20, 90);
        config.apply(RkShadowConfig(false, RkDistance(10, UNIT_PIXEL), RkAngle(0), -1, RkDistance(), RkDistance()));
        QCOMPARE(config.angle().degrees(), 90);
        QCOMPARE(config.intensity(), 128);
        QVERIFY(!config.enabled());
        QCOMPARE(units(config.distance()), 10.0);
    }

    void scaleLeavesBlur()
    {
        RkShadowConfig config = shadow(20, 90);
        config.scale(2);
        QCOMPARE(units(config.distance()), 40.0);
        QCOMPARE(units(config.blur()), 4.0);
        QCOMPARE(units(config.overhang()), 120.0);
    }

    void expandedPosition_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("right") << 90 << QRectF(0, 0, 110, 100);
        QTest::newRow("up") << 0 << QRectF(0, -10, 100, 110);
        QTest::newRow("down") << 180 << QRectF(0, 0, 100, 110);
    }
    void expandedPosition()
    {
        QFETCH(int, angle);
        QFETCH(QRectF, expected);
        const QRectF result = shadow(10, angle).expandedPosition(QRectF(0, 0, 100, 100));
        QVERIFY2(qAbs(result.left() - expected.left()) < 1e-9 && qAbs(result.top() - expected.top()) < 1e-9
                     && qAbs(result.right() - expected.right()) < 1e-9 && qAbs(result.bottom() - expected.bottom()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(result.left()).arg(result.top()).arg(result.right()).arg(result.bottom())));
    }

    void fuzzyAngles()
    {
        QVERIFY(!shadow(20, 359).fuzzyCompare(shadow(20, 0)));
        QVERIFY(shadow(20, 10).fuzzyCompare(shadow(20, 11)));
    }

    void textArtWrittenOnlyWhenActive()
    {
        QDomDocument document;
        QDomElement decoration = document.createElement(QStringLiteral("decoration"));
        RkTextArtConfig(false, RkAngle(120), false).toLQF(decoration);
        QVERIFY(!decoration.hasChildNodes());
        QCOMPARE(RkTextArtConfig::createFromLQF(decoration).angle().degrees(), 0);

        const RkTextArtConfig active(true, RkAngle(120), false);
        active.toLQF(decoration);
        const QDomElement written = decoration.firstChildElement(QStringLiteral("rktextart"));
        QCOMPARE(written.attribute(QStringLiteral("direction")), QStringLiteral("0"));
        QCOMPARE(written.attribute(QStringLiteral("widthAngle")), QStringLiteral("120"));
        QCOMPARE(written.attribute(QStringLiteral("enabled")), QStringLiteral("1"));
        QCOMPARE(RkTextArtConfig::createFromLQF(decoration), active);
    }

    void textArtAttributes_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("direction");
        QTest::newRow("negative angle") << QStringLiteral("<rktextart widthAngle='-90'/>") << 270 << true;
        QTest::newRow("rounds to 360") << QStringLiteral("<rktextart widthAngle='359.6'/>") << 0 << true;
        QTest::newRow("no angle") << QStringLiteral("<rktextart direction='off'/>") << 180 << false;
        QTest::newRow("other tag") << QStringLiteral("<textart widthAngle='20' direction='0'/>") << 180 << true;
    }
    void textArtAttributes()
    {
        QFETCH(QString, element);
        QDomDocument document;
        const RkTextArtConfig config(parse(document, element));
        QTEST(config.angle().degrees(), "angle");
        QTEST(config.direction(), "direction");
        QVERIFY(!config.isActive());
    }

    void textArtApply()
    {
        RkTextArtConfig config(true, RkAngle(90), true);
        QVERIFY(!config.apply(RkTextArtConfig(true, RkAngle(90), true)));
        QVERIFY(config.apply(RkTextArtConfig(true, RkAngle(100), true)));
        QCOMPARE(config.angle().degrees(), 100);
        QVERIFY(RkTextArtConfig(true, RkAngle(100), true) == config);
        QVERIFY(!(RkTextArtConfig(true, RkAngle(100), true) != config));
    }
};

RK_REGISTER_TEST(TestRkShadowAndTextArt)
#include "TestRkShadowAndTextArt.moc"
