#include <QProcess>
#include <QTest>
#include <QThreadPool>

#include "RkBackgroundJobManager.h"
#include "RkBasisSettings.h"
#include "RkCommandLineOptionHandlerClearAllSettings.h"
#include "RkCommandLineOptionHandlerCrashThisApp.h"
#include "RkCommandLineOptionHandlerCreateBookProposalSourcePath.h"
#include "RkCommandLineOptionHandlerKeyAccount.h"
#include "RkCommandLineOptionHandlerSetNumberOfBackgroundJobs.h"
#include "RkCommandLineOptionHandlerUseMasterMode.h"
#include "RkKeyAccount.h"
#include "RkTestRegistry.h"

namespace {
const char* const crashVariable = "RK_TEST_CRASH_THIS_APP";
}

class TestRkCommandLineOptionHandlers : public QObject
{
    Q_OBJECT
public:
    TestRkCommandLineOptionHandlers()
    {
        // The child of crashOptionAbortsTheProcess.
        if (qEnvironmentVariableIsSet(crashVariable))
            RkCommandLineOptionHandlerCrashThisApp().optionUsed(QString());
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
    }

    void proposalSourcePathsInOrder()
    {
        RkCommandLineOptionHandlerCreateBookProposalSourcePath handler;
        handler.optionUsed(QStringLiteral("/fotos/b"));
        handler.optionUsed(QStringLiteral("/fotos/a"), {QStringLiteral("ignored")});
        QCOMPARE(handler.sourcePaths(), QStringList({"/fotos/b", "/fotos/a"}));
    }

    void keyAccountOfTheRun()
    {
        RkKeyAccount* keyAccount = RkKeyAccount::instance();
        QVERIFY(!keyAccount->isGeneric());
        RkCommandLineOptionHandlerKeyAccount handler;
        handler.optionUsed(QStringLiteral("1234"));
        QCOMPARE(keyAccount->keyAccountId().id(), 1234);
        handler.optionUsed(QStringLiteral("twelve"));
        handler.optionUsed(QStringLiteral("-5"));
        handler.optionUsed(QStringLiteral("0"));
        QCOMPARE(keyAccount->keyAccountId().id(), 1234);
    }

    void crashOptionAbortsTheProcess()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(crashVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestRkCommandLineOptionHandlers")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(child.readAllStandardError().contains("Forcierter Crash durch Startoption"));
        QVERIFY(!child.readAllStandardOutput().contains("PASS"));
    }
};

RK_REGISTER_TEST(TestRkCommandLineOptionHandlers)
#include "TestRkCommandLineOptionHandlers.moc"
