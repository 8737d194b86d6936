#include <QTest>

#include "RkAreaDescription.h"
#include "RkAreaPositioningParameters.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkAreaDescription normalizedDescription(const QRectF& rect, int angle = 0)
{
    RkAreaDescription description(RkRotatedRect(rect, RkAngle(angle)), true, ABILITY_ALL, false,
                                  RkAreaDecoration(), RkImageFXs(), 30);
    return description;
}
} // namespace

class TestRkAreaDescription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesPageUnits()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("area"));
        normalizedDescription(QRectF(0.1, 0.2, 0.5, 0.25)).toXML(element, QSizeF(3000, 2000));
        QCOMPARE(element.attribute(QStringLiteral("left")), QStringLiteral("300"));
        QCOMPARE(element.attribute(QStringLiteral("top")), QStringLiteral("400"));
        QCOMPARE(element.attribute(QStringLiteral("right")), QStringLiteral("1800"));
        QCOMPARE(element.attribute(QStringLiteral("bottom")), QStringLiteral("900"));
        QCOMPARE(element.attribute(QStringLiteral("resizable")), QStringLiteral("1"));
        QVERIFY(element.hasAttribute(QStringLiteral("areaId")));
        QCOMPARE(element.attribute(QStringLiteral("alpha")), QStringLiteral("1"));
    }

    void edgesRoundHalvesAwayFromZero()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("area"));
        RkAreaDescription description = normalizedDescription(QRectF(-10.5, 10.5, 21, 1));
        description.denormalize(QSizeF(1, 1));
        description.toXML(element, QSizeF(1, 1));
        QCOMPARE(element.attribute(QStringLiteral("left")), QStringLiteral("-11"));
        QCOMPARE(element.attribute(QStringLiteral("right")), QStringLiteral("11"));
        QCOMPARE(element.attribute(QStringLiteral("top")), QStringLiteral("11"));
    }

    void resizableRoundTrip()
    {
        const RkAreaAbility fixed(RkAreaAbilityEnum(ABILITY_COPY | ABILITY_REMOVE));
        RkAreaDescription description(RkRotatedRect(QRectF(10, 20, 30, 40)), false, fixed, false, RkAreaDecoration(),
                                      RkImageFXs(), 30);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("area"));
        description.setAreaId(QStringLiteral("a1"));
        description.toXML(element, QSizeF(1000, 1000));
        QCOMPARE(element.attribute(QStringLiteral("resizable")), QStringLiteral("0"));
        const RkAreaDescription sameAbilities(element, fixed, 8);
        QCOMPARE(sameAbilities.abilities(), fixed);
        QCOMPARE(sameAbilities.areaId(), QStringLiteral("a1"));
        QCOMPARE(sameAbilities.rotatedRect().rectF(), QRectF(10, 20, 30, 40));
        QCOMPARE(sameAbilities.creationRule(), 8);
        const RkAreaDescription full(element, ABILITY_ALL, 8);
        QVERIFY(!full.abilities().matches(RkAreaAbilityEnum(RkAreaDescription::RESIZABLE_ABILITIES)));
        QVERIFY(full.abilities().matches(ABILITY_RESIZE_KEEP_PROPORTION));
    }

    void readerDefaults()
    {
        QDomDocument document;
        const RkAreaDescription read(parse(document, QStringLiteral("<area left='1' top='2' right='3' bottom='4'/>")),
                                     ABILITY_ALL, 6);
        QCOMPARE(read.creationRule(), 6);
        QCOMPARE(read.abilities(), RkAreaAbility(ABILITY_ALL));
        QVERIFY(!read.isNormalized());
        QVERIFY(!read.isBackgroundContent());
    }

    void areaIdIsNotCompared()
    {
        RkAreaDescription a = normalizedDescription(QRectF(0.1, 0.1, 0.2, 0.2));
        RkAreaDescription b = a;
        b.setAreaId(QStringLiteral("other"));
        QVERIFY(a == b);
        QVERIFY(a.areaId().isEmpty());
    }

    void resizableFlagsRestored()
    {
        RkAreaDescription description;
        description.setAreaAbilities(ABILITY_MOVE);
        description.setResizable(false);
        description.setResizable(true);
        QCOMPARE(int(description.abilities().value()), RkAreaDescription::RESIZABLE_ABILITIES);
    }

    // A page without size must not leave the flag claiming a normalisation.
    void normalizeNeedsAPositiveSize_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<bool>("normalized");
        QTest::newRow("empty page") << QSizeF(0, 0) << false;
        QTest::newRow("negative side") << QSizeF(-1, 100) << false;
        QTest::newRow("page") << QSizeF(100, 200) << true;
    }
    void normalizeNeedsAPositiveSize()
    {
        QFETCH(QSizeF, page);
        QFETCH(bool, normalized);
        RkAreaDescription description(RkRotatedRect(QRectF(10, 20, 30, 40)), false, ABILITY_ALL, false,
                                      RkAreaDecoration(), RkImageFXs(), 30);
        description.normalize(page);
        QCOMPARE(description.isNormalized(), normalized);
        // Back in page units the rectangle is where it was, however the page looked.
        QCOMPARE(description.scaledRect(QSizeF(100, 200), QPointF()), QRectF(10, 20, 30, 40));
    }

    void legacyFixLeavesStraightAreas()
    {
        RkAreaDescription description = normalizedDescription(QRectF(0.1, 0.2, 0.3, 0.4));
        description.fixLegacyTemplates(QSize(3000, 2000), true);
        QCOMPARE(description.rotatedRect().rectF(), QRectF(0.1, 0.2, 0.3, 0.4));
        RkAreaDescription tilted = normalizedDescription(QRectF(0.1, 0.2, 0.3, 0.4), 90);
        tilted.fixLegacyTemplates(QSize(3000, 2000), true);
        QCOMPARE(tilted.rotatedRect().rotationCW().degrees(), 90);
        QVERIFY(qAbs(tilted.rotatedRect().rectF().center().x() - 0.25) < 1e-9);
    }

    void shrinkAndMoveByY()
    {
        RkAreaDescription full = normalizedDescription(QRectF(0.1, 0.0, 0.5, 1.0));
        full.shrinkAndMoveByY(0.05);
        QVERIFY(qAbs(full.rotatedRect().rectF().height() - 0.9) < 1e-9);
        QVERIFY(qAbs(full.rotatedRect().rectF().center().y() - 0.5) < 1e-9);

        RkAreaDescription top = normalizedDescription(QRectF(0.1, 0.1, 0.2, 0.2));
        top.shrinkAndMoveByY(0.05);
        QVERIFY(qAbs(top.rotatedRect().rectF().center().y() - (0.2 + 0.3 * 0.1)) < 1e-9);

        RkAreaDescription absolute(RkRotatedRect(QRectF(0, 0, 10, 10)), false, ABILITY_ALL, false, RkAreaDecoration(),
                                   RkImageFXs(), 30);
        absolute.shrinkAndMoveByY(0.05);
        QCOMPARE(absolute.rotatedRect().rectF(), QRectF(0, 0, 10, 10));
    }

    void positioningDefaults()
    {
        const RkAreaPositioningParameters parameters;
        QCOMPARE(parameters.rotationMode(), RotationModeNone);
        QCOMPARE(parameters.scaleMode(), ScaleModeNone);
        QCOMPARE(parameters.positionMode(), PositionModeNone);
        QCOMPARE(parameters.absoluteSize(), QSizeF(-1, -1));
    }
};

RK_REGISTER_TEST(TestRkAreaDescription)
#include "TestRkAreaDescription.moc"
