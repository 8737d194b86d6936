#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include "RkGeoLocationSettings.h"
#include "RkPreferencesGeoLocation.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkGeoLocationSettings : public QObject
{
    Q_OBJECT

    RkGeoLocationSettings* settings() { return RkGeoLocationSettings::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }

    static RkGPXTrackConfiguration polygonConfiguration()
    {
        RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::defaultValue();
        configuration.setTrackShape(GPX_SHAPE_POLYGON);
        configuration.setSmoothingSteps(4);
        return configuration;
    }

private Q_SLOTS:
    // Declared first: the first instance() sees the empty store.
    void freshStore()
    {
        QVERIFY(settings()->instantlyAddLocations());
        QCOMPARE(settings()->defaultTrackConfiguration(), RkGPXTrackConfiguration::defaultValue());
        QCOMPARE(RkGPXTrackConfiguration::currentDefaultConfiguration(), RkGPXTrackConfiguration::defaultValue());
    }

    void storedShapeBecomesAuto()
    {
        store()->setValue(QStringLiteral("defaultTrackConfiguration"), polygonConfiguration().serialize());
        settings()->loadSettings();
        RkGPXTrackConfiguration expected = polygonConfiguration();
        expected.setTrackShape(GPX_SHAPE_AUTO);
        QCOMPARE(settings()->defaultTrackConfiguration(), expected);
        QCOMPARE(RkGPXTrackConfiguration::deserialize(store()->value(QStringLiteral("defaultTrackConfiguration")).toString()),
                 expected);
    }

    void unchangedConfigurationWritesNothing()
    {
        settings()->setDefaultTrackConfiguration(RkGPXTrackConfiguration::defaultValue());
        store()->setValue(QStringLiteral("defaultTrackConfiguration"), QStringLiteral("marker"));
        settings()->setDefaultTrackConfiguration(RkGPXTrackConfiguration::defaultValue());
        QCOMPARE(store()->value(QStringLiteral("defaultTrackConfiguration")).toString(), QStringLiteral("marker"));
        store()->remove(QStringLiteral("defaultTrackConfiguration"));
    }

    void flagSignal()
    {
        settings()->setInstantlyAddLocations(true);
        QSignalSpy spy(settings(), &RkGeoLocationSettings::instantlyAddLocationsDisabled);
        settings()->setInstantlyAddLocations(false);
        settings()->setInstantlyAddLocations(false);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        settings()->setInstantlyAddLocations(true);
    }

    void preferencesPage()
    {
        settings()->setInstantlyAddLocations(true);
        RkPreferencesGeoLocation page(nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("GeoLocationGroupBox"));
        QCOMPARE(page.title(), QStringLiteral("Landkarten"));
        QCOMPARE(page.kind(), 0);
        QCheckBox* box = page.findChild<QCheckBox*>(QStringLiteral("myInstantlyAddLocations"));
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        page.readFromConfig();
        QVERIFY(box->isChecked());

        QSignalSpy spy(settings(), &RkGeoLocationSettings::instantlyAddLocationsDisabled);
        box->setChecked(false);
        page.writeToConfig();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        QVERIFY(store()->contains(QStringLiteral("instantlyAddLocations")));
        QCOMPARE(store()->value(QStringLiteral("instantlyAddLocations")).toBool(), false);
        settings()->setInstantlyAddLocations(true);
        settings()->saveSettings();
    }
};

RK_REGISTER_TEST(TestRkGeoLocationSettings)
#include "TestRkGeoLocationSettings.moc"
