#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <cstdlib>

#include "RkBackgroundJobManager.h"
#include "RkBasisSettings.h"
#include "RkCommandLineOptionHandlerCleanUpFiles.h"
#include "RkCommandLineOptionHandlerClearAllSettings.h"
#include "RkCommandLineOptionHandlerCrashThisApp.h"
#include "RkCommandLineOptionHandlerCreateBookProposalSourcePath.h"
#include "RkCommandLineOptionHandlerKeyAccount.h"
#include "RkCommandLineOptionHandlerPathResources.h"
#include "RkCommandLineOptionHandlerSetNumberOfBackgroundJobs.h"
#include "RkCommandLineOptionHandlerSuppressLoadWarnings.h"
#include "RkCommandLineOptionHandlerUseMasterMode.h"
#include "RkCommandLineOptionHandlerVerbosity.h"
#include "RkDirectoryConfig.h"
#include "RkGeneralSettings.h"
#include "RkKeyAccount.h"
#include "RkLogMessageHandler.h"
#include "RkPlatformIndependent.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
const char* const crashVariable = "RK_TEST_CRASH_THIS_APP";
const char* const clearVariable = "RK_TEST_CLEAR_VALUE";
const char* const genericVariable = "RK_TEST_GENERIC_PARTNER";

void makeFile(const QString& path)
{
    QVERIFY(RkTestHelpers::writeFile(path));
}
// The child of keyAccountOfTheRun: the partner object reads "generic" once, so
// the partner file is in place before that object exists. Exit code 0 on success.
int keyAccountChild(bool generic)
{
    QTemporaryDir resources;
    const QString path = resources.filePath(QStringLiteral("config/keyaccount.xml"));
    makeFile(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 10;
    file.write(QStringLiteral("<keyaccount><keyAccount>777</keyAccount><generic>%1</generic></keyaccount>")
                   .arg(generic ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
    file.close();
    if (!RkDirectoryConfig::instance()->setResourcePath(resources.path()))
        return 11;
    RkKeyAccount* keyAccount = RkKeyAccount::instance();
    keyAccount->reload();
    if (keyAccount->isGeneric() != generic)
        return 12;
    RkCommandLineOptionHandlerKeyAccount handler;
    handler.optionUsed(QStringLiteral("1234"));
    const int expected = generic ? 777 : 1234;
    if (keyAccount->keyAccountId().id() != expected)
        return 13;
    handler.optionUsed(QStringLiteral("twelve"));
    handler.optionUsed(QStringLiteral("-5"));
    handler.optionUsed(QStringLiteral("0"));
    return keyAccount->keyAccountId().id() == expected ? 0 : 14;
}

} // namespace

class TestRkCommandLineOptionHandlers : public QObject
{
    Q_OBJECT
public:
    TestRkCommandLineOptionHandlers()
    {
        // The child of crashOptionAbortsTheProcess.
        if (qEnvironmentVariableIsSet(crashVariable))
            RkCommandLineOptionHandlerCrashThisApp().optionUsed(QString());
        // The child of clearEndsTheProgram.
        if (qEnvironmentVariableIsSet(clearVariable))
            RkCommandLineOptionHandlerCleanUpFiles().optionUsed(qEnvironmentVariable(clearVariable));
        // The child of keyAccountOfTheRun.
        if (qEnvironmentVariableIsSet(genericVariable))
            std::exit(keyAccountChild(qEnvironmentVariable(genericVariable) == QLatin1String("generic")));
    }

private Q_SLOTS:
    void programModeLetters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("runOption");
        QTest::addColumn<bool>("warns");
        QTest::newRow("Master") << "Master" << 1 << false;
        QTest::newRow("m") << "m" << 1 << false;
        QTest::newRow("P") << "P" << 2 << false;
        QTest::newRow("interactive") << "interactive" << 3 << false;
        QTest::newRow("F") << "F" << 4 << false;
        QTest::newRow("u") << "u" << 5 << false;
        QTest::newRow("r") << "r" << 6 << false;
        QTest::newRow("s") << "s" << 7 << false;
        QTest::newRow("L") << "L" << 8 << false;
        QTest::newRow("b") << "b" << 9 << false;
        QTest::newRow("t") << "t" << 10 << false;
        QTest::newRow("g") << "g" << 11 << false;
        QTest::newRow("H") << "H" << 12 << false;
        QTest::newRow("default value") << "Normal-Operations" << 0 << true;
        QTest::newRow("dump") << "d" << 0 << true;
        QTest::newRow("unknown") << "x" << 0 << true;
        QTest::newRow("empty") << "" << 0 << true;
    }
    void programModeLetters()
    {
        QFETCH(QString, value);
        QFETCH(int, runOption);
        QFETCH(bool, warns);
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("I don't know the program mode \"%1\" (starting normally)").arg(value)));
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_SAMPLE_EDIT);
        RkCommandLineOptionHandlerUseMasterMode handler;
        QCOMPARE(int(handler.option(value)), runOption);
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("I don't know the program mode \"%1\" (starting normally)").arg(value)));
        handler.optionUsed(value);
        QCOMPARE(int(RkBasisSettings::instance()->runOption()), runOption);
    }

    void clearSettingsRestoresFactorySettings()
    {
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL);
        RkCommandLineOptionHandlerClearAllSettings().optionUsed(QString());
        QCOMPARE(RkBasisSettings::instance()->runOption(), PROGRAM_OPTION_RESTORE_FACTORY_SETTINGS);
    }

    void backgroundJobs_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("globalThreads");
        QTest::newRow("six") << "6" << 6;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-3" << 1;
    }
    void backgroundJobs()
    {
        QFETCH(QString, value);
        QFETCH(int, globalThreads);
        QThreadPool::globalInstance()->setMaxThreadCount(17);
        RkCommandLineOptionHandlerSetNumberOfBackgroundJobs().optionUsed(value);
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), globalThreads);
    }

    void backgroundJobsRejectsWords()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(17);
        QTest::ignoreMessage(QtWarningMsg, "\"four\" is not a number!");
        RkCommandLineOptionHandlerSetNumberOfBackgroundJobs().optionUsed(QStringLiteral("four"));
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 17);
    }

    void backgroundJobsSizeTheManager()
    {
        RkCommandLineOptionHandlerSetNumberOfBackgroundJobs().optionUsed(QStringLiteral("-3"));
        QCOMPARE(RkBackgroundJobManager::instance()->poolSize(), 1);
        RkBackgroundJobManager::deleteInstance();
        RkCommandLineOptionHandlerSetNumberOfBackgroundJobs().optionUsed(QStringLiteral("3"));
        QCOMPARE(RkBackgroundJobManager::instance()->poolSize(), 3);
        RkBackgroundJobManager::deleteInstance();
        RkCommandLineOptionHandlerSetNumberOfBackgroundJobs().optionUsed(QStringLiteral("0"));
        QCOMPARE(RkBackgroundJobManager::instance()->poolSize(), 2 * RkPlatformIndependent::instance()->numberOfCores());
        RkBackgroundJobManager::deleteInstance();
    }

    void proposalSourcePathsInOrder()
    {
        RkCommandLineOptionHandlerCreateBookProposalSourcePath handler;
        handler.optionUsed(QStringLiteral("/fotos/b"));
        handler.optionUsed(QStringLiteral("/fotos/a"), {QStringLiteral("ignored")});
        QCOMPARE(handler.sourcePaths(), QStringList({"/fotos/b", "/fotos/a"}));
    }

    void verboseSwitchesTheDebugLogOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.log"));
        makeFile(path); // an existing file: the settings compare files by their canonical paths
        RkGeneralSettings* general = RkGeneralSettings::instance();
        general->setLogFile(QFileInfo(path));
        QCOMPARE(general->logFile().absoluteFilePath(), path);
        QVERIFY(!general->verbose());
        RkCommandLineOptionHandlerVerbosity().optionUsed(QString());
        QVERIFY(general->verbose());
        QVERIFY(RkLogMessageHandler::verbose());
        general->setVerbose(false);
        QVERIFY(!RkLogMessageHandler::verbose());
    }

    void suppressLoadWarningsForTheRun()
    {
        QVERIFY(!RkGeneralSettings::instance()->suppressLoadWarnings());
        RkCommandLineOptionHandlerSuppressLoadWarnings().optionUsed(QString());
        QVERIFY(RkGeneralSettings::instance()->suppressLoadWarnings());
    }

    void keyAccountOfTheRun_data()
    {
        QTest::addColumn<QString>("installation");
        QTest::newRow("one partner: the number of the run") << "fixed";
        QTest::newRow("generic: ignored") << "generic";
    }
    void keyAccountOfTheRun()
    {
        QFETCH(QString, installation);
        QProcess child;
        RkTestHelpers::startTestChild(child, QString::fromLatin1(genericVariable), installation,
                                      {QStringLiteral("TestRkCommandLineOptionHandlers")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void resourceFolderOfTheRun()
    {
        RkDirectoryConfig* folders = RkDirectoryConfig::instance();
        const QString before = folders->resourcePath();
        QTemporaryDir other;
        RkCommandLineOptionHandlerPathResources handler;
        handler.optionUsed(other.path());
        QCOMPARE(folders->resourcePath(), other.path());
        handler.optionUsed(other.filePath(QStringLiteral("missing")));
        QCOMPARE(folders->resourcePath(), other.path());
        folders->setResourcePath(before);
    }

    void clearTmpEmptiesTemporaryAndRemovesWriteableResources()
    {
        RkDirectoryConfig::instance()->updateWriteableResourcePath();
        const QString temp = RkBasisSettings::instance()->temporaryDirectory();
        const QString writeable = RkDirectoryConfig::instance()->writeableResourcePath();
        QVERIFY(writeable.startsWith(QDir::homePath()));
        makeFile(temp + QStringLiteral("/part-file"));
        makeFile(temp + QStringLiteral("/SafeRegion1/photo.jpg"));
        makeFile(writeable + QStringLiteral("/locales/de_DE/prices.xml"));

        QVERIFY(RkCommandLineOptionHandlerCleanUpFiles().cleanUp(QStringLiteral("TMP")));
        QVERIFY(QFileInfo(temp).isDir());
        QVERIFY(QDir(temp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QVERIFY(!QFileInfo::exists(writeable));
    }

    void clearAddOnsKeepsTheUsersOwn()
    {
        RkDirectoryConfig* folders = RkDirectoryConfig::instance();
        const QString base = folders->addOnsBasePath();
        QVERIFY(base.startsWith(QDir::homePath()));
        QVERIFY(!base.contains(QLatin1String("USER")));
        makeFile(base + QStringLiteral("decorations/USER/mine.svg"));
        makeFile(base + QStringLiteral("decorations/user/downloaded.svg"));
        makeFile(base + QStringLiteral("decorations/12345/downloaded.svg"));
        makeFile(base + QStringLiteral("styles-v2/777/style.xml"));
        makeFile(base + QStringLiteral("backgrounds/888/bg.jpg"));
        makeFile(base + QStringLiteral("backgrounds/index.txt"));
        makeFile(base + QStringLiteral("SVGCalendars/MY_USER_SET/cal.svg"));
        const QString writableAddOns = folders->pathInWritableBasePath(QStringLiteral("addons"));
        makeFile(writableAddOns + QStringLiteral("/cache/a"));

        QVERIFY(RkCommandLineOptionHandlerCleanUpFiles().cleanUp(QStringLiteral("addons")));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("decorations/USER/mine.svg")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("decorations/user")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("decorations/12345")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("styles-v2"))); // only downloads: gone with them
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("backgrounds/888")));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("backgrounds/index.txt")));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("SVGCalendars/MY_USER_SET/cal.svg")));
        QVERIFY(!QFileInfo::exists(writableAddOns));
    }

    void clearWithAnotherValueDeletesNothing()
    {
        const QString temp = RkBasisSettings::instance()->temporaryDirectory();
        makeFile(temp + QStringLiteral("/keep-me"));
        QTest::ignoreMessage(QtWarningMsg, "Invalid Argument");
        QVERIFY(!RkCommandLineOptionHandlerCleanUpFiles().cleanUp(QStringLiteral("everything")));
        QVERIFY(QFileInfo::exists(temp + QStringLiteral("/keep-me")));
    }

    void clearEndsTheProgram()
    {
        QProcess child;
        RkTestHelpers::startTestChild(child, QString::fromLatin1(clearVariable), QStringLiteral("nonsense"),
                                      {QStringLiteral("TestRkCommandLineOptionHandlers")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(child.readAllStandardError().contains("Invalid Argument"));
        QVERIFY(!child.readAllStandardOutput().contains("PASS"));
    }

    void crashOptionAbortsTheProcess()
    {
        QProcess child;
        RkTestHelpers::startTestChild(child, QString::fromLatin1(crashVariable), QStringLiteral("1"),
                                      {QStringLiteral("TestRkCommandLineOptionHandlers")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(child.readAllStandardError().contains("Forcierter Crash durch Startoption"));
        QVERIFY(!child.readAllStandardOutput().contains("PASS"));
    }
};

RK_REGISTER_TEST_AS_PROGRAM(TestRkCommandLineOptionHandlers)
#include "TestRkCommandLineOptionHandlers.moc"
