#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "RkAutoDecorationConfigWidget.h"
#include "RkCommandLineOptionHandlerReleaseArtworkRestrictions.h"
#include "RkModelBaseSettings.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

// The library's settings: the default decoration with its older keys and
// factory values, the automatic-decoration mode with its panel, the quality
// light, the shadow start-up rule and the "rar" switch.
class TestRkModelBaseSettings : public QObject
{
    Q_OBJECT

    RkModelBaseSettings* settings() { return RkSingleton<RkModelBaseSettings>::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }
    QString inProgramGroup(const QString& key) { return RkSettings::programNameIntern() + QLatin1Char('/') + key; }
    static RkDistance px(double units) { return RkDistance(units, RkDistanceUnit(UNIT_PIXEL)); }

    void reload(const QList<QPair<QString, QVariant>>& entries)
    {
        settings()->clearAllSettings();
        for (const auto& entry : entries)
            store()->setValue(entry.first, entry.second);
        settings()->loadSettings();
    }

private Q_SLOTS:
    void init() { reload({}); }

    void emptyStoreGivesFactoryValues()
    {
        const RkAreaDecoration decoration = settings()->defaultAreaDecoration();
        QCOMPARE(decoration, RkModelBaseSettings::factoryDecoration());
        const RkBorderConfig border = decoration.borderConfig();
        QCOMPARE(border.color(), QColor(QStringLiteral("#bbbbbb")));
        QCOMPARE(border.nominalWidth(), px(5));
        QCOMPARE(int(border.borderPosition().value()), int(BorderPositionOutside));
        QVERIFY(!border.isEnabled());
        const RkShadowConfig shadow = decoration.shadowConfig();
        QVERIFY(!shadow.enabled());
        QCOMPARE(shadow.distance(), px(40));
        QCOMPARE(shadow.angle().degrees(), 135);
        QCOMPARE(shadow.intensity(), 51);
        QCOMPARE(shadow.blur(), px(5));
        QCOMPARE(shadow.overhang(), px(30));
        QCOMPARE(decoration.alpha(), 1.0);
        QCOMPARE(int(settings()->currentAutoDecorationConfig().value()), int(AutoDecorationStyle));
        QVERIFY(!settings()->showQualityLight());
    }

    void olderKeysBorderPosition_data()
    {
        QTest::addColumn<QVariant>("offset"); // invalid: not stored
        QTest::addColumn<int>("position");
        QTest::newRow("offset minus width") << QVariant(QStringLiteral("-8")) << int(BorderPositionOutside);
        QTest::newRow("offset zero") << QVariant(QStringLiteral("0")) << int(BorderPositionInside);
        QTest::newRow("no offset") << QVariant() << int(BorderPositionOutside);
    }
    void olderKeysBorderPosition()
    {
        QFETCH(QVariant, offset);
        QFETCH(int, position);
        QList<QPair<QString, QVariant>> entries{{QStringLiteral("defaultBorderWidth"), QStringLiteral("8")},
                                                {QStringLiteral("defaultBorderIsEnabled"), QStringLiteral("1")}};
        if (offset.isValid())
            entries.append({QStringLiteral("defaultBorderOffset"), offset});
        reload(entries);
        const RkBorderConfig border = settings()->defaultBorderConfig();
        QCOMPARE(int(border.borderPosition().value()), position);
        QCOMPARE(border.nominalWidth(), px(8));
        QVERIFY(border.isEnabled());
    }

    void olderKeysShadow()
    {
        reload({{QStringLiteral("shadowWidthInMM"), QStringLiteral("3")},
                {QStringLiteral("shadowEnabled"), QStringLiteral("1")},
                {QStringLiteral("shadowIntensity"), QStringLiteral("77")},
                {QStringLiteral("shadowAngle"), QStringLiteral("-45")}});
        RkShadowConfig shadow = settings()->defaultShadowConfig();
        QCOMPARE(shadow.overhang(), px(30));
        QVERIFY(shadow.enabled());
        QCOMPARE(shadow.intensity(), 77);
        QCOMPARE(shadow.angle().degrees(), 315);

        reload({{QStringLiteral("shadowDistance"), QStringLiteral("-5")},
                {QStringLiteral("shadowEnabled"), QStringLiteral("1")}});
        shadow = settings()->defaultShadowConfig();
        QVERIFY(!shadow.enabled());
        QCOMPARE(shadow.distance(), px(-1));
    }

    void storedDecorationWinsOverOlderKeys()
    {
        RkAreaDecoration decoration = RkModelBaseSettings::factoryDecoration();
        decoration.setAlpha(0.5);
        decoration.setBorderConfig(RkBorderConfig(Qt::red, px(12), RkBorderPosition(BorderPositionInside), true));
        RkShadowConfig shadow = RkModelBaseSettings::factoryShadowConfig();
        shadow.setEnabled(true);
        decoration.setShadowConfig(shadow);
        settings()->setDefaultAreaDecoration(decoration);
        settings()->saveSettings();
        store()->setValue(QStringLiteral("alpha"), QStringLiteral("0.1"));
        store()->setValue(QStringLiteral("shadowIntensity"), QStringLiteral("3"));
        settings()->setDefaultAreaDecoration(RkAreaDecoration());
        settings()->loadSettings();
        const RkAreaDecoration loaded = settings()->defaultAreaDecoration();
        QCOMPARE(loaded.alpha(), 0.5);
        QCOMPARE(loaded.shadowConfig(), shadow);
        QCOMPARE(loaded.borderConfig().nominalWidth(), px(12));
        QCOMPARE(loaded.borderConfig().color(), QColor(Qt::red));
        // The older keys are left alone.
        QCOMPARE(store()->value(QStringLiteral("alpha")).toString(), QStringLiteral("0.1"));
    }

    void brokenStoredDecorationReadsAsNullElement()
    {
        reload({{QStringLiteral("defaultDecoration"), QStringLiteral("<root alpha=")}});
        QCOMPARE(settings()->defaultAreaDecoration(), RkAreaDecoration::createFromXml(QDomElement()));
    }

    // A mode stored in the program's own group is read first; saving must
    // write there too, or the change would be lost after a restart.
    void autoDecorationIsWrittenWhereItIsRead()
    {
        reload({{inProgramGroup(QStringLiteral("AutoDecorationConfiguration")), QStringLiteral("off")},
                {QStringLiteral("AutoDecorationConfiguration"), QStringLiteral("user")}});
        QCOMPARE(int(settings()->currentAutoDecorationConfig().value()), int(AutoDecorationOff));
        settings()->setCurrentAutoDecorationConfig(RkAutoDecorationConfig(AutoDecorationUser));
        settings()->saveSettings();
        settings()->setCurrentAutoDecorationConfig(RkAutoDecorationConfig(AutoDecorationStyle));
        settings()->loadSettings();
        QCOMPARE(int(settings()->currentAutoDecorationConfig().value()), int(AutoDecorationUser));
    }

    void qualityLight()
    {
        QSignalSpy changed(settings(), &RkModelBaseSettings::showQualityLightChanged);
        settings()->setShowQualityLight(false);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!store()->contains(QStringLiteral("ShowQualityLight")));
        settings()->setShowQualityLight(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store()->value(QStringLiteral("ShowQualityLight")).toString(), QStringLiteral("1"));
        settings()->loadSettings();
        QVERIFY(settings()->showQualityLight());
    }

    void shadowStartupRule_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("blur");
        QTest::addColumn<int>("overhang");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("old A, off") << false << 2 << 20 << 128 << true;
        QTest::newRow("old A, on") << true << 2 << 20 << 128 << true;
        QTest::newRow("old B, on") << true << 4 << 60 << 128 << true;
        QTest::newRow("other intensity") << true << 2 << 20 << 127 << false;
    }
    void shadowStartupRule()
    {
        QFETCH(bool, enabled);
        QFETCH(int, blur);
        QFETCH(int, overhang);
        QFETCH(int, intensity);
        QFETCH(bool, replaced);
        const RkShadowConfig old(enabled, px(20), RkAngle(135), intensity, px(blur), px(overhang));
        settings()->setDefaultShadowConfig(old);
        settings()->applyStartupRuleInternal(1);
        QCOMPARE(settings()->defaultShadowConfig(), old);
        settings()->applyStartupRuleInternal(RkModelBaseSettings::shadowFixStartupRule);
        RkShadowConfig expected(enabled, px(40), RkAngle(135), 51, px(5), px(30));
        QCOMPARE(settings()->defaultShadowConfig(), replaced ? expected : old);
        // Saved either way.
        QVERIFY(store()->contains(QStringLiteral("defaultDecoration")));
    }

    void resetFactoryDefaults()
    {
        RkAreaDecoration changed = RkModelBaseSettings::factoryDecoration();
        changed.setAlpha(0.3);
        changed.setBorderConfig(RkBorderConfig(Qt::blue, px(9), RkBorderPosition(BorderPositionInside), true));
        settings()->setDefaultAreaDecoration(changed);
        settings()->resetFactoryDefaults(RkAreaDecorationPart(DecorationPartSpotColor));
        QCOMPARE(settings()->defaultAreaDecoration(), changed);
        settings()->resetFactoryDefaults(RkAreaDecorationPart(DecorationPartAlpha));
        QCOMPARE(settings()->defaultAreaDecoration().alpha(), 1.0);
        QCOMPARE(settings()->defaultBorderConfig(), changed.borderConfig());
        settings()->resetFactoryDefaults(RkAreaDecorationPart(DecorationPartBorder));
        QCOMPARE(settings()->defaultAreaDecoration(), RkModelBaseSettings::factoryDecoration());
    }

    void releaseArtworkRestrictionsOption()
    {
        QVERIFY(!settings()->releaseArtworkRestrictions());
        RkCommandLineOptionHandlerReleaseArtworkRestrictions().optionUsed(QString());
        QVERIFY(settings()->releaseArtworkRestrictions());
        settings()->setReleaseArtworkRestrictions(false);
        QVERIFY(!store()->contains(QStringLiteral("rar")));
    }

    void panel_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("checked"); // 0: none
        QTest::newRow("style") << "style" << 4;
        QTest::newRow("user") << "User" << 2;
        QTest::newRow("empty") << "" << 0;
    }
    void panel()
    {
        QFETCH(QString, stored);
        QFETCH(int, checked);
        reload({{QStringLiteral("AutoDecorationConfiguration"), stored}});
        RkAutoDecorationConfigWidget widget;
        const QList<QRadioButton*> buttons = widget.findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("An Zieldekoration anpassen"));
        QCOMPARE(buttons.at(2)->text(), QStringLiteral("Nur Objekt übernehmen"));
        const int expectedChecked = checked == 4 ? 0 : checked == 2 ? 1 : -1;
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->isChecked(), i == expectedChecked);

        buttons.at(2)->click();
        QCOMPARE(int(settings()->currentAutoDecorationConfig().value()), int(AutoDecorationOff));
        QCOMPARE(store()->value(inProgramGroup(QStringLiteral("AutoDecorationConfiguration"))).toString(),
                 QStringLiteral("off"));
    }
};

RK_REGISTER_TEST(TestRkModelBaseSettings)
#include "TestRkModelBaseSettings.moc"
