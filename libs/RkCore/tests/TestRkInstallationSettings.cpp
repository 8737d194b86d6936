#include <QSignalSpy>
#include <QTest>

#include "RkInstallationSettings.h"
#include "RkKeyAccount.h"
#include "RkProgramConfig.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

class TestRkInstallationSettings : public QObject
{
    Q_OBJECT

    QSettings* store() { return RkSystemSettings::instance()->settings(); }
    static QString partner() { return RkKeyAccount::instance()->keyAccountId().toString(); }
    static QString version() { return RkVersionConfig::instance()->versionFormated(); }
    static QString program() { return RkSettings::programNameIntern(); }
    // The key of a per-version value, as the store holds it.
    static QString versionKey(const QString& key)
    {
        QStringList parts{partner()};
        if (!version().isEmpty())
            parts << version();
        parts << program() << key;
        return parts.join(QLatin1Char('/'));
    }
    QHash<QString, QString> snapshot()
    {
        QHash<QString, QString> entries;
        for (const QString& key : store()->allKeys())
            entries.insert(key, store()->value(key).toString());
        return entries;
    }

private Q_SLOTS:
    void cleanup() { RkProgramConfig::instance()->setProgramID(RkProgramID()); }

    // The first use stores the facts of this installation at once.
    void firstUseFillsTheStore()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(settings->dateOfInstallation(), QDate::currentDate());
        QCOMPARE(store()->value(program() + QStringLiteral("/dateOfFirstInstallation")).toString(), today);
        QCOMPARE(store()->value(versionKey(QStringLiteral("dateOfFirstStart"))).toString(), today);
        QCOMPARE(store()->value(versionKey(QStringLiteral("mustGenerateWhiteList"))).toString(), QStringLiteral("1"));
        QVERIFY(settings->mustGenerateWhiteList());
        QCOMPARE(settings->softwareSource(), RkVersionConfig::instance()->softwareSource());
        QCOMPARE(settings->dateOfLastUpdate(), RkVersionConfig::instance()->buildDate().date());
        QCOMPARE(settings->distributionChannel(), RkVersionConfig::instance()->distributionChannel());
        QVERIFY(!settings->autoStartService());
        QVERIFY(!store()->contains(QStringLiteral("autoStartBookService")));
    }

    void laterRunsKeepStoredDates()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        store()->setValue(program() + QStringLiteral("/dateOfFirstInstallation"), QStringLiteral("2020-01-02"));
        store()->setValue(versionKey(QStringLiteral("dateOfFirstStart")), QStringLiteral("2021-03-04"));
        settings->loadSettings();
        settings->saveSettings();
        QCOMPARE(settings->dateOfInstallation(), QDate(2020, 1, 2));
        QCOMPARE(settings->dateOfFirstStart(), QDate(2021, 3, 4));
        QCOMPARE(store()->value(program() + QStringLiteral("/dateOfFirstInstallation")).toString(),
                 QStringLiteral("2020-01-02"));
    }

    void whiteListFlagIsSavedPerVersion()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        settings->setMustGenerateWhiteList(false);
        QCOMPARE(store()->value(versionKey(QStringLiteral("mustGenerateWhiteList"))).toString(), QStringLiteral("0"));
        // Another version's group starts afresh.
        store()->remove(versionKey(QStringLiteral("mustGenerateWhiteList")));
        store()->remove(versionKey(QStringLiteral("dateOfFirstStart")));
        settings->loadSettings();
        QVERIFY(settings->mustGenerateWhiteList());
        QCOMPARE(settings->dateOfFirstStart(), QDate::currentDate());
    }

    void executablePaths()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        QCOMPARE(RkInstallationSettings::allProgrammIDs(), (QList<RkProgramID>{1, 2, 8}));
        QCOMPARE(RkInstallationSettings::programIdKey(RkProgramID(8)), QStringLiteral("service"));
        QCOMPARE(settings->executablePath(RkProgramID(2)), QString());
        settings->setExecutablePath(RkProgramID(2), QStringLiteral("/opt/zep/viewer"));
        settings->setExecutablePath(RkProgramID(16), QStringLiteral("/opt/zep/other"));
        QCOMPARE(settings->executablePath(RkProgramID(16)), QStringLiteral("/opt/zep/other"));
        settings->saveSettings();
        QCOMPARE(store()->value(partner() + QStringLiteral("/installations/vistello")).toString(),
                 QStringLiteral("/opt/zep/viewer"));
        store()->beginGroup(partner() + QStringLiteral("/installations"));
        QCOMPARE(store()->childKeys(), QStringList{QStringLiteral("vistello")});
        store()->endGroup();
    }

    void autoStartInTheEditorStaysInMemory()
    {
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        QSignalSpy spy(settings, &RkInstallationSettings::rozaVodeRuvevurStateChanged);
        settings->setAutoStartService(true, false);
        QVERIFY(settings->autoStartService());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(!store()->contains(QStringLiteral("autoStartBookService")));
        settings->setAutoStartService(true, false);
        QCOMPARE(spy.count(), 1);
        settings->setAutoStartService(true, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store()->value(QStringLiteral("autoStartBookService")).toString(), QStringLiteral("1"));
    }

    void autoStartInTheServiceIsWrittenAtOnce()
    {
        RkProgramConfig::instance()->setProgramID(RkProgramID(8));
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        QSignalSpy spy(settings, &RkInstallationSettings::rozaVodeRuvevurStateChanged);
        settings->setAutoStartService(false, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store()->value(QStringLiteral("autoStartBookService")).toString(), QStringLiteral("0"));
        QSettings reread(store()->fileName(), QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("autoStartBookService")).toString(), QStringLiteral("0"));
    }

    void otherStartupRulesChangeNothing()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        settings->setSoftwareSource(QStringLiteral("changed in memory"));
        const QHash<QString, QString> before = snapshot();
        settings->applyStartupRuleInternal(8010);
        QCOMPARE(snapshot(), before);
        settings->applyStartupRuleInternal(59347);
        QCOMPARE(store()->value(program() + QStringLiteral("/softwaresource")).toString(),
                 QStringLiteral("changed in memory"));
    }

    void resetAllRestoresPerVersionDefaults()
    {
        RkInstallationSettings* settings = RkInstallationSettings::instance();
        settings->setDateOfFirstStart(QDate(2000, 1, 1));
        settings->setMustGenerateWhiteList(false);
        store()->setValue(program() + QStringLiteral("/dateOfFirstStart"), QStringLiteral("2000-01-01"));
        settings->resetAll();
        QCOMPARE(settings->dateOfFirstStart(), QDate::currentDate());
        QVERIFY(settings->mustGenerateWhiteList());
        QVERIFY(!store()->contains(program() + QStringLiteral("/dateOfFirstStart")));
    }
};

RK_REGISTER_TEST(TestRkInstallationSettings)
#include "TestRkInstallationSettings.moc"
