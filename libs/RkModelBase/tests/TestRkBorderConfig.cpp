#include <QTest>
#include <cmath>

#include "RkBorderConfig.h"
#include "RkEnumTableRows.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkDistance px(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

double units(const RkDistance& distance)
{
    return distance.value(UNIT_PIXEL);
}

RkBorderConfig border(double width, RkBorderPositionEnum position, bool enabled = true)
{
    RkBorderConfig config(QColor(Qt::red), px(width), position, enabled);
    config.setGap(px(10));
    return config;
}
} // namespace

class TestRkBorderConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionKeys_data()
    {
        addEnumTableRows({
            {"outside", 1, true},
            {"outsideWithGap", 8, true},
            {"inside", 2, true},
            {"insideWithGap", 16, true},
            {"centered", 4, true},
            {"middle", 0, false},
            {"", 0, false},
        });
    }
    void positionKeys() { checkEnumTableRow<RkBorderPosition>(); }

    void defaultIsNoBorder()
    {
        const RkBorderConfig config;
        QCOMPARE(config, RkBorderConfig::NoBorder);
        QCOMPARE(config.color(), QColor(Qt::black));
        QCOMPARE(units(config.nominalWidth()), 2.0);
        QCOMPARE(units(config.gap()), 10.0);
        QCOMPARE(config.borderPosition().encode(), QStringLiteral("outside"));
        QVERIFY(!config.isEnabled());
        QVERIFY(!config.applySpotColor());
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("decoration"));
        QVERIFY(config.buildXML(parent).isNull());
        QVERIFY(!parent.hasChildNodes());
    }

    void widthAndGapAreBounded_data()
    {
        QTest::addColumn<bool>("spot");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("stored");
        QTest::newRow("too thin") << false << 1.0 << 2.0;
        QTest::newRow("too wide") << false << 1500.0 << 1000.0;
        QTest::newRow("spot, too wide") << true << 100.0 << 40.0;
        QTest::newRow("spot, too thin") << true << 2.0 << 4.0;
        QTest::newRow("not a number") << false << std::nan("") << 0.0;
    }
    void widthAndGapAreBounded()
    {
        QFETCH(bool, spot);
        QFETCH(double, width);
        QFETCH(double, stored);
        RkBorderConfig config = border(20, BorderPositionOutside);
        config.setApplySpotColor(spot);
        config.setWidth(px(width));
        QCOMPARE(units(config.nominalWidth()), stored);
    }

    void spotColourNarrowsAndStaysNarrow()
    {
        RkBorderConfig config = border(100, BorderPositionOutside);
        config.setApplySpotColor(true);
        QCOMPARE(units(config.nominalWidth()), 40.0);
        config.setApplySpotColor(false);
        QCOMPARE(units(config.nominalWidth()), 40.0);
        config.setGap(px(5));
        QCOMPARE(units(config.gap()), 10.0);
        config.setGap(px(std::nan("")));
        QCOMPARE(units(config.gap()), 0.0);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("extension");
        QTest::newRow("outside") << int(BorderPositionOutside) << -19.0 << 40.0;
        QTest::newRow("outsideWithGap") << int(BorderPositionOutsideWithGap) << -29.0 << 60.0;
        QTest::newRow("inside") << int(BorderPositionInside) << -1.0 << 0.0;
        QTest::newRow("insideWithGap") << int(BorderPositionInsideWithGap) << 0.0 << 0.0;
        QTest::newRow("centered") << int(BorderPositionCentered) << -10.0 << 20.0;
    }
    void geometry()
    {
        QFETCH(int, position);
        QFETCH(double, offset);
        QFETCH(double, extension);
        RkBorderConfig config = border(20, RkBorderPositionEnum(position));
        QCOMPARE(units(config.offset()), offset);
        QCOMPARE(units(config.borderExtension()), extension);
        config.setIsEnabled(false);
        QCOMPARE(units(config.offset()), offset);
        QCOMPARE(units(config.borderExtension()), 0.0);
    }

    void actualAddedMargins()
    {
        RkBorderConfig config = border(20, BorderPositionOutside);
        QCOMPARE(config.actualAddedMargins().left(), 19.0);
        config.setApplySpotColor(true);
        QCOMPARE(config.actualAddedMargins().top(), 29.0);
        config.setIsEnabled(false);
        QCOMPARE(config.actualAddedMargins().right(), 0.0);
        QCOMPARE(config.addedMargins().right(), 19.0);
    }

    void fromOffset_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("position");
        QTest::newRow("minus width") << -20.0 << 20.0 << QStringLiteral("outside");
        QTest::newRow("minus half width") << -10.0 << 20.0 << QStringLiteral("centered");
        QTest::newRow("zero") << 0.0 << 20.0 << QStringLiteral("inside");
        QTest::newRow("zero width") << 0.0 << 0.0 << QStringLiteral("centered");
    }
    void fromOffset()
    {
        QFETCH(double, offset);
        QFETCH(double, width);
        QTEST(RkBorderPosition::fromOffset(px(offset), px(width)).encode(), "position");
    }

    // The current project-file form: written, read back, compared.
    void currentFormRoundTrip()
    {
        RkBorderConfig config = border(30, BorderPositionCentered);
        config.setColor(QColor(0x11, 0x22, 0x33, 0x80));
        config.setGap(px(25));
        QDomDocument document;
        QDomElement decoration = document.createElement(QStringLiteral("decoration"));
        const QDomElement written = config.buildXML(decoration);
        QCOMPARE(written.attribute(QStringLiteral("color")), QStringLiteral("#80112233"));
        QCOMPARE(written.attribute(QStringLiteral("width")), QStringLiteral("30"));
        QCOMPARE(written.attribute(QStringLiteral("gap")), QStringLiteral("25"));
        QCOMPARE(written.attribute(QStringLiteral("position")), QStringLiteral("centered"));
        QCOMPARE(written.attribute(QStringLiteral("enabled")), QStringLiteral("1"));
        QCOMPARE(written.attribute(QStringLiteral("applySpotColor")), QStringLiteral("0"));
        QCOMPARE(RkBorderConfig::createFromLQF(decoration), config);
        QCOMPARE(RkBorderConfig::createFromLQF(document.createElement(QStringLiteral("decoration"))),
                 RkBorderConfig::NoBorder);
    }

    // A border element without "applySpotColor" reads as spot-coloured: the
    // files that omit it rely on it.
    void elementDefaults()
    {
        QDomDocument document;
        const RkBorderConfig onlyWidth(parse(document, QStringLiteral("<border width='20'/>")));
        QVERIFY(onlyWidth.applySpotColor());
        QCOMPARE(units(onlyWidth.nominalWidth()), 20.0);
        QVERIFY(onlyWidth.isEnabled());
        QCOMPARE(onlyWidth.color(), QColor(Qt::transparent));
        QCOMPARE(units(onlyWidth.gap()), 10.0);
        QCOMPARE(onlyWidth.borderPosition().encode(), QStringLiteral("outside"));

        QDomDocument second;
        const RkBorderConfig old(parse(second, QStringLiteral(
            "<border width='100' applySpotColor='0' position='diagonal' offset='0'/>")));
        QCOMPARE(units(old.nominalWidth()), 100.0);
        QCOMPARE(old.borderPosition().encode(), QStringLiteral("inside"));

        QDomDocument third;
        const RkBorderConfig otherTag(parse(third, QStringLiteral("<frame width='20'/>")));
        QVERIFY(!otherTag.isEnabled());
        QCOMPARE(units(otherTag.nominalWidth()), 0.0);
    }

    // The oldest form: attributes on the area element itself.
    void oldestForm_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("width");
        QTest::newRow("30 units") << QStringLiteral("<imagearea sizeborder='30'/>") << true << 30.0;
        QTest::newRow("no border") << QStringLiteral("<imagearea sizeborder='0'/>") << false << 2.0;
        QTest::newRow("switched off") << QStringLiteral("<imagearea sizeborder='30' borderenabled='no'/>") << false << 30.0;
    }
    void oldestForm()
    {
        QFETCH(QString, area);
        QDomDocument document;
        const RkBorderConfig config = RkBorderConfig::createFromLQFV3(parse(document, area));
        QTEST(config.isEnabled(), "enabled");
        QTEST(units(config.nominalWidth()), "width");
        QCOMPARE(config.color(), QColor(Qt::transparent));
        QCOMPARE(units(config.gap()), 10.0);
        QCOMPARE(config.borderPosition().encode(), QStringLiteral("outside"));
        QVERIFY(!config.applySpotColor());
    }

    void scaleRoundsHalvesAway()
    {
        RkBorderConfig config = border(15, BorderPositionOutside);
        config.scale(1.5);
        QCOMPARE(units(config.nominalWidth()), 23.0);
    }

    void texts()
    {
        RkBorderConfig on = border(20, BorderPositionOutside);
        RkBorderConfig off = on;
        off.setIsEnabled(false);
        QCOMPARE(on.describeDifference(off), QStringLiteral("enabled: 1 vs 0"));
        QCOMPARE(on.describeDifference(on), QStringLiteral("are the same."));
        RkBorderConfig offWide = off;
        offWide.setWidth(px(40));
        QVERIFY(off.describeDifference(offWide).startsWith(QStringLiteral("Width: ")));
        QVERIFY(off.describeDifference(offWide).endsWith(QStringLiteral("; both are disabled.")));
        const QHash<QString, QString> log = on.asLogHash();
        QCOMPARE(log.value(QStringLiteral("border.width")), QStringLiteral("20"));
        QCOMPARE(log.value(QStringLiteral("border.applySpotColor")), QStringLiteral("disabled"));
        QCOMPARE(log.value(QStringLiteral("border.color")), QStringLiteral("#ffff0000"));
        QVERIFY(on.describe().startsWith(QStringLiteral("BorderConfig {Color: #ffff0000, Width: ")));
    }
};

RK_REGISTER_TEST(TestRkBorderConfig)
#include "TestRkBorderConfig.moc"
