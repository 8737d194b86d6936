#include <QTest>

#include "RkClipartConfiguration.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

class TestRkClipartConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingElementMeansSpotColour()
    {
        QDomDocument document;
        const RkClipartConfiguration read = RkClipartConfiguration::fromXML(parse(document, QStringLiteral("<clipartarea/>")));
        QVERIFY(read.spotColorEnabled());
        QCOMPARE(int(read.mirrorRule().value()), 0);
        QVERIFY(read.colorReplacements().replacements().isEmpty());
        QDomDocument second;
        const RkClipartConfiguration off = RkClipartConfiguration::fromXML(
            parse(second, QStringLiteral("<clipartarea><ClipartConfiguration applySpotColor='0'/></clipartarea>")));
        QVERIFY(!off.spotColorEnabled());
    }

    void roundTrip()
    {
        RkClipartConfiguration config;
        config.setReplacementColor(QColor(Qt::red), QColor(Qt::blue));
        config.setReplacementColor(QColor(Qt::green), QColor(Qt::green));
        config.setMirrorRule(MIRROR_Y);
        config.setSpotColorEnabled(true);
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("clipartarea"));
        out.appendChild(area);
        config.toXML(area);
        const QDomElement written = area.firstChildElement(QStringLiteral("ClipartConfiguration"));
        QCOMPARE(written.attribute(QStringLiteral("applySpotColor")), QStringLiteral("1"));
        QVERIFY(written.hasAttribute(QStringLiteral("mirror")));
        QCOMPARE(written.firstChildElement(QStringLiteral("colors")).childNodes().size(), 2);
        QCOMPARE(RkClipartConfiguration::fromXML(area), config);
        QVERIFY(RkClipartConfiguration().colorReplacements().replacements().isEmpty());
    }

    void identityOnlyWritesNothingButMatches()
    {
        RkClipartConfiguration config;
        config.setReplacementColor(QColor(Qt::red), QColor(Qt::red));
        QVERIFY(!config.containsChanges());
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("clipartarea"));
        config.toXML(area);
        const QDomElement written = area.firstChildElement();
        QVERIFY(!written.hasAttribute(QStringLiteral("mirror")));
        QVERIFY(written.firstChildElement(QStringLiteral("colors")).isNull());
        const RkClipartConfiguration read = RkClipartConfiguration::fromXML(area);
        QVERIFY(read != config);
        QVERIFY(read.matches(config));
    }

    void mirrorRules_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("result");
        QTest::newRow("x on x") << int(MIRROR_X) << int(MIRROR_X) << 0;
        QTest::newRow("x on y") << int(MIRROR_Y) << int(MIRROR_X) << 3;
    }
    void mirrorRules()
    {
        QFETCH(int, stored);
        QFETCH(int, given);
        RkClipartConfiguration toggled{RkMirrorRule(RkMirrorRuleEnum(stored))};
        toggled.toggleMirrorRule(RkMirrorRuleEnum(given));
        QTEST(int(toggled.mirrorRule().value()), "result");
        RkClipartConfiguration combined{RkMirrorRule(RkMirrorRuleEnum(stored))};
        combined.combineMirrorRule(RkMirrorRuleEnum(given));
        QTEST(int(combined.mirrorRule().value()), "result");
    }

    void queries()
    {
        QVERIFY(RkClipartConfiguration(RkMirrorRule(MIRROR_BOTH)).hasMirrorRule(MIRROR_X));
        QVERIFY(RkClipartConfiguration(RkMirrorRule(MIRROR_X_TILT)).hasMirrorRule(MIRROR_X));
        QVERIFY(!RkClipartConfiguration(RkMirrorRule(MIRROR_Y)).hasMirrorRule(MIRROR_X));
        RkClipartConfiguration config;
        config.setReplacementColor(QColor(255, 0, 0, 128), QColor(Qt::blue));
        config.setReplacementColor(QColor(255, 0, 0, 255), QColor(Qt::yellow));
        QCOMPARE(config.sourceColors().size(), 2);
        QVERIFY(!config.replacementColor(QColor(Qt::white)).isValid());
        QCOMPARE(config.sourceColor(QColor(Qt::white)), QColor(Qt::black));
        QCOMPARE(config.sourceColor(QColor(Qt::blue)), QColor(Qt::red));
        const RkClipartConfiguration copy = config;
        config.setReplacementColor(QColor(Qt::white), QColor(Qt::black));
        QCOMPARE(copy.sourceColors().size(), 2);
    }

    void resetKeepsTheColourList()
    {
        RkClipartConfiguration config;
        config.setReplacementColor(QColor(Qt::red), QColor(Qt::blue));
        config.setMirrorRule(MIRROR_X);
        config.setSpotColorEnabled(true);
        config.reset();
        QVERIFY(!config.containsChanges());
        QVERIFY(!config.spotColorEnabled());
        QCOMPARE(config.replacementColor(QColor(Qt::red)), QColor(Qt::red));
    }
};

RK_REGISTER_TEST(TestRkClipartConfiguration)
#include "TestRkClipartConfiguration.moc"
