#include <QTest>

#include "RkAreaDecoration.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;
using RkXmlTestHelpers::serialized;

namespace {
RkDistance px(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

RkAreaDecoration richDecoration()
{
    RkBorderConfig border(QColor(Qt::blue), px(30), BorderPositionInside, true);
    RkShadowConfig shadow(true, px(25), RkAngle(45), 200, px(4), px(60));
    RkCornersConfiguration corners;
    corners.setEnabled(true);
    corners.setShape(CornerTopLeft, CornerShapeBevelled);
    return RkAreaDecoration(border, shadow, 0.75, false, corners, RkIntRange(12, 480),
                            RkTextArtConfig(true, RkAngle(120), false));
}
} // namespace

class TestRkAreaDecoration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullDecoration()
    {
        QDomDocument document;
        const QDomElement area = parse(document, QStringLiteral("<imagearea/>"));
        const RkAreaDecoration read = RkAreaDecoration::createFromLqf(area, nullptr);
        QVERIFY(read.isNull());
        QCOMPARE(read, RkAreaDecoration::null());
        QCOMPARE(read.frameBounds().minimum(), -1);
        QCOMPARE(read.frameBounds().maximum(), -2);

        QDomDocument out;
        QDomElement written = out.createElement(QStringLiteral("imagearea"));
        RkAreaDecoration::null().toLqf(written);
        QCOMPARE(serialized(written), QStringLiteral("<imagearea><decoration/></imagearea>"));
    }

    // Current project files: the "decoration" child, read and written back.
    void projectFileFormRoundTrip()
    {
        QDomDocument document;
        const QDomElement area = parse(document, QStringLiteral(
            "<imagearea><decoration alpha='0.75'>"
            "<border color='#ff0000ff' width='30' gap='10' position='inside' enabled='1' applySpotColor='0'/>"
            "<shadow shadowEnabled='1' shadowDistance='25' shadowAngle='45' shadowIntensity='200' shadowBlurNew='4' shadowWidthInMM='6'/>"
            "<corners enabled='yes'><corner where='top-left' shape='bevelled' length='50'/></corners>"
            "<frameBounds startBound='12' endBound='480'/>"
            "<rktextart direction='0' widthAngle='120' enabled='1'/>"
            "</decoration></imagearea>"));
        const RkAreaDecoration read = RkAreaDecoration::createFromLqf(area, nullptr);
        QCOMPARE(read, richDecoration());

        QDomDocument out;
        QDomElement written = out.createElement(QStringLiteral("imagearea"));
        out.appendChild(written);
        read.toLqf(written);
        const QDomElement decoration = written.firstChildElement(QStringLiteral("decoration"));
        QCOMPARE(decoration.attribute(QStringLiteral("alpha")).toDouble(), 0.75);
        QCOMPARE(decoration.firstChildElement(QStringLiteral("frameBounds")).attribute(QStringLiteral("endBound")),
                 QStringLiteral("480"));
        QCOMPARE(RkAreaDecoration::createFromLqf(written, nullptr), read);
    }

    void frameBoundsWrittenOnlyWhenValid_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("written");
        QTest::newRow("one frame") << 0 << 0 << true;
        QTest::newRow("clip") << 12 << 480 << true;
        QTest::newRow("reversed") << 5 << 4 << false;
    }
    void frameBoundsWrittenOnlyWhenValid()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, written);
        RkAreaDecoration decoration;
        QVERIFY(decoration.setFrameBounds(RkIntRange(start, end)));
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("imagearea"));
        decoration.toLqf(area);
        QCOMPARE(!area.firstChildElement().firstChildElement(QStringLiteral("frameBounds")).isNull(), written);
        const RkIntRange read = RkAreaDecoration::createFromLqf(area, nullptr).frameBounds();
        QCOMPARE(read.minimum(), written ? start : -1);
        QCOMPARE(read.maximum(), written ? end : -2);
    }

    void spotColourAloneIsNullAndNotWritten()
    {
        const RkAreaDecoration spot = RkAreaDecoration::createApplySpotColor(true);
        QVERIFY(spot.isNull());
        QVERIFY(spot != RkAreaDecoration::null());
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("imagearea"));
        spot.toLqf(area);
        QVERIFY(!RkAreaDecoration::createFromLqf(area, nullptr).applySpotColor());
        QVERIFY(!RkAreaDecoration::null().applySpotColor());
    }

    // Version 3 project files: attributes on the area element itself; files
    // written by 6.2.0 force the spot colour on everything but text.
    void versionThreeForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("spot");
        QTest::newRow("image, 6.2.0") << int(AreaTypeImage) << QStringLiteral("6.2.0") << true;
        QTest::newRow("clipart, 6.2.0") << int(AreaTypeClipart) << QStringLiteral("6.2.0") << true;
        QTest::newRow("text, 6.2.0") << int(AreaTypeText) << QStringLiteral("6.2.0") << false;
        QTest::newRow("image, 6.1.0") << int(AreaTypeImage) << QStringLiteral("6.1.0") << false;
    }
    void versionThreeForm()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QDomDocument document;
        const QDomElement area = parse(document, QStringLiteral(
            "<imagearea applySpotColor='false' alpha='0.5' sizeborder='30' colorborder='#ff00ff00'"
            " shadowEnabled='1' shadowDistance='30'>"
            "<corners enabled='yes'/></imagearea>"));
        const RkAreaDecoration read = RkAreaDecoration::createFromLqfV3(
            area, nullptr, RkAreaType(RkAreaTypeEnum(type)), RkProgramVersion::decode(version));
        QTEST(read.applySpotColor(), "spot");
        QCOMPARE(read.alpha(), 0.5);
        QVERIFY(read.borderConfig().isEnabled());
        QCOMPARE(read.borderConfig().nominalWidth().value(UNIT_PIXEL), 30.0);
        QCOMPARE(read.borderConfig().color(), QColor(Qt::green));
        QVERIFY(read.shadowConfig().enabled());
        QCOMPARE(read.shadowConfig().distance().value(UNIT_PIXEL), 30.0);
        QVERIFY(read.cornersConfiguration().isEnabled());
        QVERIFY(!read.frameBounds().isValid());
        QVERIFY(!read.textArtConfig().isActive());

        // Written back in the current form, the same values come back.
        QDomDocument out;
        QDomElement written = out.createElement(QStringLiteral("imagearea"));
        read.toLqf(written);
        const RkAreaDecoration again = RkAreaDecoration::createFromLqf(written, nullptr);
        QCOMPARE(again.borderConfig(), read.borderConfig());
        QCOMPARE(again.shadowConfig(), read.shadowConfig());
        QCOMPARE(again.alpha(), 0.5);
    }

    // The plain form of settings and template descriptions.
    void plainFormRoundTrip()
    {
        QDomDocument out;
        QDomElement element = out.createElement(QStringLiteral("defaultDecoration"));
        out.appendChild(element);
        RkAreaDecoration::null().toXml(element);
        QCOMPARE(element.attribute(QStringLiteral("alpha")), QStringLiteral("1"));
        QVERIFY(!element.firstChildElement(QStringLiteral("shadow")).isNull());
        QCOMPARE(RkAreaDecoration::createFromXml(element).alpha(), 1.0);

        QDomDocument rich;
        QDomElement richElement = rich.createElement(QStringLiteral("defaultDecoration"));
        rich.appendChild(richElement);
        richDecoration().toXml(richElement);
        RkAreaDecoration read = RkAreaDecoration::createFromXml(richElement);
        QCOMPARE(read.borderConfig(), richDecoration().borderConfig());
        QCOMPARE(read.shadowConfig(), richDecoration().shadowConfig());
        QCOMPARE(read.cornersConfiguration(), richDecoration().cornersConfiguration());
        QCOMPARE(read.textArtConfig(), richDecoration().textArtConfig());
        QCOMPARE(read.alpha(), 0.75);
        QCOMPARE(read.frameBounds().maximum(), 480);
    }

    void plainFormFlatBorder_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("width");
        QTest::newRow("border element itself") << QStringLiteral("<border width='20' applySpotColor='0'/>") << true << 20.0;
        QTest::newRow("other element with width") << QStringLiteral("<decoration width='20'/>") << false << 0.0;
        QTest::newRow("neither") << QStringLiteral("<decoration/>") << false << 2.0;
    }
    void plainFormFlatBorder()
    {
        QFETCH(QString, element);
        QDomDocument document;
        const RkAreaDecoration read = RkAreaDecoration::createFromXml(parse(document, element));
        QTEST(read.borderConfig().isEnabled(), "enabled");
        QTEST(read.borderConfig().nominalWidth().value(UNIT_PIXEL), "width");
    }

    void emptyParts()
    {
        RkAreaDecoration decoration = RkAreaDecoration::createApplySpotColor(true);
        QVERIFY(!decoration.decorationPartIsEmpty(DecorationPartFrameBounds));
        QVERIFY(decoration.decorationPartIsEmpty(DecorationPartSpotColor));
        QVERIFY(decoration.decorationPartIsEmpty(DecorationPartTextArt));
        QVERIFY(!richDecoration().decorationPartIsEmpty(DecorationPartTextArt));
        QVERIFY(!decoration.decorationPartIsEmpty(RkAreaDecorationPartEnum(3)));
    }

    void updateValues()
    {
        RkAreaDecoration decoration;
        QCOMPARE(int(decoration.updateValues(richDecoration(), DecorationPartNone).value()), 0);
        QVERIFY(decoration.isNull());
        const RkAreaDecoration original = decoration;
        const RkAreaDecorationPart changed = decoration.updateValues(richDecoration(), DecorationPartAll);
        QCOMPARE(int(changed.value()), int(DecorationPartBorder | DecorationPartShadow | DecorationPartAlpha
                                           | DecorationPartCorner | DecorationPartFrameBounds | DecorationPartTextArt));
        QCOMPARE(decoration, richDecoration());
        QVERIFY(original.isNull());
    }

    void fillUpWith()
    {
        RkAreaDecoration transparent;
        transparent.setAlpha(0.0);
        transparent.fillUpWith(richDecoration(), true, true);
        QCOMPARE(transparent.alpha(), 0.75);
        QVERIFY(!transparent.borderConfig().isEnabled());
        QCOMPARE(transparent.borderConfig().nominalWidth().value(UNIT_PIXEL), 30.0);
        QCOMPARE(transparent.frameBounds().maximum(), 480);

        RkAreaDecoration half = richDecoration();
        half.setAlpha(0.5);
        half.fillUpWith(RkAreaDecoration::null(), true, true);
        QCOMPARE(half.alpha(), 0.5);
        QVERIFY(!half.frameBounds().isValid());
    }

    void sameAspects()
    {
        const RkAreaDecoration base = richDecoration();
        QVERIFY(base.changesOnlyTheSameAspects(base, base));
        RkAreaDecoration alphaOnly = base;
        alphaOnly.setAlpha(0.3);
        RkAreaDecoration otherAlpha = base;
        otherAlpha.setAlpha(0.2);
        QVERIFY(base.changesOnlyTheSameAspects(alphaOnly, otherAlpha));
        RkAreaDecoration borderOff = base;
        borderOff.disableBorder();
        QVERIFY(!base.changesOnlyTheSameAspects(alphaOnly, borderOff));
    }

    void logHash()
    {
        const QHash<QString, QString> log = richDecoration().asLogHash();
        QCOMPARE(log.value(QStringLiteral("transparency.alpha")), QStringLiteral("0.75"));
        QCOMPARE(log.value(QStringLiteral("corners.enabled")), QStringLiteral("1"));
        QCOMPARE(log.value(QStringLiteral("border.width")), QStringLiteral("30"));
        QCOMPARE(log.value(QStringLiteral("shadow.angle")), QStringLiteral("45"));
        QCOMPARE(RkAreaDecoration::null().asLogHash().value(QStringLiteral("transparency.alpha")), QStringLiteral("1"));
    }
};

RK_REGISTER_TEST(TestRkAreaDecoration)
#include "TestRkAreaDecoration.moc"
