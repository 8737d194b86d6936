#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "RkGeneralSettings.h"
#include "RkInstallationSettings.h"
#include "RkKeyAccount.h"
#include "RkLogger.h"
#include "RkPlatformIndependent.h"
#include "RkProgramConfig.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkGeneralSettings : public QObject
{
    Q_OBJECT

    RkGeneralSettings* general() { return RkGeneralSettings::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }
    static QString partner() { return RkKeyAccount::instance()->keyAccountId().toString(); }

    // The usage lines written while the function runs.
    template <class F>
    QStringList usageLinesOf(F work)
    {
        QSignalSpy spy(RkLogger::instance(), &RkLogger::newLoggedLine);
        work();
        QStringList lines;
        for (const QList<QVariant>& arguments : spy)
            lines.append(arguments.at(0).toString());
        return lines;
    }

private Q_SLOTS:
    void cleanup() { RkProgramConfig::instance()->setProgramID(RkProgramID()); }

    // Declared first: the first instance() sees the empty store.
    void emptyStoreGivesDefaults()
    {
        QVERIFY(general()->doNotTrack());
        QVERIFY(general()->programUpdateAllowed());
        QVERIFY(!general()->verbose());
        QCOMPARE(general()->startUpCounter(), 0);
        QCOMPARE(general()->shutdownCounter(), 0);
        QCOMPARE(general()->settingsResetCounter(), 0);
        QCOMPARE(general()->userHasSeenWelcomeWizardCounter(), 0);
        QVERIFY(general()->crashUUIDWasCreatedInThisSession());
        QCOMPARE(general()->crashUUID().size(), 36);
        QVERIFY(!general()->crashUUID().contains(QLatin1Char('{')));
        QCOMPARE(general()->filterControllerSettings(), QStringLiteral("1,1,8"));
        QCOMPARE(general()->dateOfLastLiveCheck(), QDate(1970, 5, 26));
        QCOMPARE(store()->value(QStringLiteral("LastLiveCheck")).toString(), QStringLiteral("1970-05-26"));
        QCOMPARE(general()->sendLogOnShutDownDecision().value(), UNDECIDED);
        QVERIFY(general()->keepOnLogging());
    }

    void savedCrashUUIDIsKept()
    {
        general()->saveSettings();
        const QString uuid = general()->crashUUID();
        QCOMPARE(store()->value(QStringLiteral("CrashUUID")).toString(), uuid);
        general()->loadSettings();
        QCOMPARE(general()->crashUUID(), uuid);
        store()->setValue(QStringLiteral("CrashUUID"), QStringLiteral("11111111-2222-3333-4444-555555555555"));
        general()->loadSettings();
        QVERIFY(!general()->crashUUIDWasCreatedInThisSession());
        store()->setValue(QStringLiteral("CrashUUID"), uuid);
        general()->loadSettings();
    }

    // Saving values that did not change leaves the store file untouched.
    void savingUnchangedValuesLeavesTheFileAlone()
    {
        general()->setIDsToIgnore({QStringLiteral("schema1")});
        general()->setLastLiveCheck(QDate(2024, 2, 29));
        general()->saveKADependentUsageLogging();
        RkInstallationSettings::instance()->saveSettings();
        store()->sync();
        QFile file(store()->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(store()->fileName()).lastModified();
        QThread::msleep(20);
        general()->saveSettings();
        general()->saveKADependentUsageLogging();
        RkInstallationSettings::instance()->saveSettings();
        store()->sync();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(store()->fileName()).lastModified(), modified);
    }

    void defaultLogFile_data()
    {
        QTest::addColumn<quint32>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("editor") << 1u << "run.log";
        QTest::newRow("viewer") << 2u << "vt.log";
        QTest::newRow("unit tests") << 4u << "unit-test.log";
        QTest::newRow("other") << 32u << "generic.log";
    }
    void defaultLogFile()
    {
        QFETCH(quint32, program);
        QFETCH(QString, name);
        RkProgramConfig::instance()->setProgramID(RkProgramID(program));
        QCOMPARE(general()->logfileNameDefault(), name);
        QCOMPARE(general()->defaultLogfile().absoluteFilePath(),
                 QDir(RkPlatformIndependent::instance()->desktopPath()).absoluteFilePath(name));
    }

    void logFileNames()
    {
        QCOMPARE(general()->addLogfileName(QStringLiteral("/var/log/zep/usage-1.log")), QString());
        QCOMPARE(general()->addLogfileName(QStringLiteral("usage-2.log")), QStringLiteral("usage-1.log"));
        QCOMPARE(general()->logFileNames(), (QStringList{QStringLiteral("usage-1.log"), QStringLiteral("usage-2.log")}));
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/lflist")).toStringList(),
                 general()->logFileNames());
        QCOMPARE(general()->addAutoBookLogline(QStringLiteral("line one")), QString());
        QCOMPARE(general()->addAutoBookLogline(QStringLiteral("line two")), QStringLiteral("line one"));
        QCOMPARE(store()->value(QStringLiteral("ablist")).toStringList().size(), 2);
    }

    void preening_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("105") << 105 << 100;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("3") << 3 << 3;
    }
    void preening()
    {
        QFETCH(int, count);
        QFETCH(int, kept);
        store()->remove(RkSettings::programNameIntern() + QStringLiteral("/lflist"));
        general()->loadSettings();
        for (int i = 0; i < count; ++i)
            general()->addLogfileName(QStringLiteral("log%1").arg(i));
        general()->preenLogFilesNames();
        const QStringList names = general()->logFileNames();
        QCOMPARE(names.size(), kept);
        QCOMPARE(names.first(), QStringLiteral("log%1").arg(count - kept));
        QCOMPARE(names.last(), QStringLiteral("log%1").arg(count - 1));
        // Not saved by itself.
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/lflist")).toStringList().size(), count);
    }

    void consent_data()
    {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("keepOnLogging");
        QTest::addColumn<bool>("doesNotWant");
        QTest::newRow("undecided, never asked") << "UNDECIDED" << 0 << true << false;
        QTest::newRow("undecided, asked") << "UNDECIDED" << 2 << true << true;
        QTest::newRow("yes, asked") << "DECIDE_YES" << 1 << true << false;
        QTest::newRow("no, never asked") << "DECIDE_NO" << 0 << true << false;
        QTest::newRow("no, asked") << "DECIDE_NO" << 1 << false << true;
    }
    void consent()
    {
        QFETCH(QString, decision);
        QFETCH(int, counter);
        QFETCH(bool, keepOnLogging);
        QFETCH(bool, doesNotWant);
        store()->setValue(partner() + QStringLiteral("/logOnShutdown"), decision);
        store()->setValue(partner() + QStringLiteral("/logOnShutdownDialogShownCounter"), counter);
        general()->loadKADependentUsageLogging();
        QCOMPARE(general()->keepOnLogging(), keepOnLogging);
        QCOMPARE(general()->userDoesNotWantToBeLogged(), doesNotWant);
        QCOMPARE(general()->userAllowsTracking(), decision == QLatin1String("DECIDE_YES"));
    }

    void consentIsStoredPerPartner()
    {
        general()->setSendTrackingDataToVebo(false);
        general()->incrementUserHasSeenWelcomeWizardCounter();
        QCOMPARE(store()->value(partner() + QStringLiteral("/logOnShutdown")).toString(), QStringLiteral("DECIDE_NO"));
        const int counter = general()->userHasSeenWelcomeWizardCounter();
        QVERIFY(counter > 0);
        general()->resetWelcomeWizardScreenSettings();
        QCOMPARE(general()->sendLogOnShutDownDecision().value(), UNDECIDED);
        QCOMPARE(store()->value(partner() + QStringLiteral("/logOnShutdownDialogShownCounter")).toString(),
                 QStringLiteral("0"));
        general()->setSendTrackingDataToVebo(true);
        general()->resetWelcomeWizardScreenSettings();
        QVERIFY(general()->userAllowsTracking());
        // The full save leaves the consent pair alone.
        store()->remove(partner() + QStringLiteral("/logOnShutdown"));
        general()->saveSettings();
        QVERIFY(!store()->contains(partner() + QStringLiteral("/logOnShutdown")));
    }

    void locale()
    {
        const QString key = partner() + QLatin1Char('/') + RkSettings::programNameIntern() + QStringLiteral("/localeChanged");
        general()->setLocaleChanged(false);
        general()->setLocale(general()->locale());
        QVERIFY(!general()->localeChanged());
        general()->setLocale(QStringLiteral("de_AT"));
        QVERIFY(general()->localeChanged());
        QCOMPARE(store()->value(key).toString(), QStringLiteral("1"));
        QCOMPARE(store()->value(partner() + QLatin1Char('/') + RkSettings::programNameIntern() + QStringLiteral("/locale"))
                     .toString(),
                 QStringLiteral("de_AT"));
    }

    void deepLinkInTheEditor()
    {
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        const QString twice = QStringLiteral("https%253A%252F%252Fexample.org%252Fshop%253Fitem%253D7");
        general()->setDeeplinkByDownload(twice);
        general()->saveSettings();
        QVERIFY(general()->hasDeeplinkByDownLoad());
        QUrl url;
        const QStringList lines = usageLinesOf([&] { url = general()->deeplinkByDownLoad(); });
        QCOMPARE(url, QUrl(QStringLiteral("https://example.org/shop?item=7")));
        QVERIFY(!general()->hasDeeplinkByDownLoad());
        QCOMPARE(store()->value(QStringLiteral("deeplinkByDownload")).toString(), QString());
        if (general()->keepOnLogging())
            QVERIFY(lines.join(QString()).contains(QStringLiteral("ZEP ACTION:deepLinkByDownLoad VALUE:") + twice));
        QCOMPARE(general()->deeplinkByDownLoad(), QUrl());
    }

    void deepLinkOutsideTheEditorStays()
    {
        RkProgramConfig::instance()->setProgramID(RkProgramID(2));
        general()->setDeeplinkByDownload(QStringLiteral("https%3A%2F%2Fexample.org"));
        QCOMPARE(general()->deeplinkByDownLoad(), QUrl());
        QVERIFY(general()->hasDeeplinkByDownLoad());
        general()->setDeeplinkByDownload(QString());
    }

    void counters()
    {
        general()->incrementStartUpCounter();
        general()->incrementStartUpCounter();
        QCOMPARE(store()->value(QStringLiteral("StartupCounter")).toString(), QStringLiteral("2"));
        general()->incrementShutdownCounterAndRecordUsage();
        QCOMPARE(store()->value(QStringLiteral("ShutdownCounter")).toString(), QStringLiteral("1"));
        const QString partnerProgram = partner() + QLatin1Char('/') + RkSettings::programNameIntern();
        QCOMPARE(store()->value(partnerProgram + QStringLiteral("/lastUsedCounter")).toString(), QStringLiteral("1"));
        QVERIFY(qAbs(store()->value(partnerProgram + QStringLiteral("/lastUsedEpoch")).toLongLong()
                     - QDateTime::currentSecsSinceEpoch())
                < 5);

        const QStringList lines = usageLinesOf([&] { general()->resetStartDownShutdownCounter(); });
        QCOMPARE(general()->startUpCounter(), 0);
        QCOMPARE(general()->shutdownCounter(), 0);
        QCOMPARE(store()->value(QStringLiteral("StartupCounter")).toString(), QStringLiteral("2"));
        if (general()->keepOnLogging())
            QVERIFY(lines.join(QString()).contains(QStringLiteral("RESET STARTUPCOUNTER 2 SHUTDOWNDOCOUNTER 1 TO 0 0")));
        general()->saveSettings();
        QCOMPARE(store()->value(QStringLiteral("StartupCounter")).toString(), QStringLiteral("0"));
    }

    void developerFont()
    {
        const QString path = RkPlatformIndependent::instance()->desktopPath() + QStringLiteral("/ZEPTESTFONT.xml");
        QFile::remove(path);
        QCOMPARE(general()->developerFont(), QString());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<test font=\"Linux Libertine\"/>");
        file.close();
        QCOMPARE(general()->developerFont(), QStringLiteral("Linux Libertine"));
        QFile::remove(path);
    }

    void oneOrTwo()
    {
        QSet<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(RkGeneralSettings::generateOneOrTwo());
        QCOMPARE(seen, (QSet<int>{1, 2}));
    }

    // Declared last: empties the store.
    void clearingKeepsTheBookkeeping()
    {
        general()->addLogfileName(QStringLiteral("kept.log"));
        general()->setFilterControllerSettings(QStringLiteral("0,0,1"));
        const QString uuid = general()->crashUUID();
        const QStringList names = general()->logFileNames();
        const int resets = general()->settingsResetCounter();
        RkInstallationSettings* installation = RkInstallationSettings::instance();
        installation->setDateOfInstallation(QDate(2019, 9, 9));
        installation->saveSettings();

        general()->clearAllSettings();
        QVERIFY(!store()->contains(QStringLiteral("filtercontroller")));
        QCOMPARE(store()->value(QStringLiteral("CrashUUID")).toString(), uuid);
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/lflist")).toStringList(), names);
        QCOMPARE(store()->value(QStringLiteral("settingsResetCounter")).toInt(), resets + 1);
        QCOMPARE(store()->value(QStringLiteral("lastRunWasReset")).toString(), QStringLiteral("1"));
        QCOMPARE(store()->value(RkSettings::programNameIntern() + QStringLiteral("/dateOfFirstInstallation")).toString(),
                 QStringLiteral("2019-09-09"));

        general()->loadSettings(); // the next start
        QCOMPARE(general()->settingsResetCounter(), resets + 1);
        QVERIFY(general()->returnAndWipeLastRunWasResetFlag());
        QVERIFY(!general()->returnAndWipeLastRunWasResetFlag());
        QCOMPARE(general()->crashUUID(), uuid);
    }
};

RK_REGISTER_TEST(TestRkGeneralSettings)
#include "TestRkGeneralSettings.moc"
