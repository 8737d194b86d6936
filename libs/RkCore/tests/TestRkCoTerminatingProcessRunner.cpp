#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "RkCoTerminatingProcessRunner.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    return RkTestHelpers::writeScript(dir.filePath(name), body);
}

// A runner over a stand-in script; it keeps what it logs and what the child wrote.
class ScriptRunner : public RkCoTerminatingProcessRunner
{
public:
    explicit ScriptRunner(QString program, bool cancelFlagWorks = true)
        : myProgram(std::move(program)), myCancelFlagWorks(cancelFlagWorks)
    {
        initProcess();
        // Waits end as soon as the child has; a child that obeys ends long
        // before the termination wait is over.
        setPollInterval(5);
        setTerminationWait(30000);
    }
    QString processFilePath() const override { return myProgram; }
    void parseProcessMessage(const QString& message) override { output += message; }
    bool setCancelFlag(bool cancel) override
    {
        cancelFlags << cancel;
        return myCancelFlagWorks;
    }
    void log(const QString& text) const override
    {
        logged << text;
        RkCoTerminatingProcessRunner::log(text);
    }
    QString output;
    QList<bool> cancelFlags;
    mutable QStringList logged;

private:
    QString myProgram;
    bool myCancelFlagWorks;
};

} // namespace

class TestRkCoTerminatingProcessRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(myDir.isValid()); }

    void runsAndReadsOutputWithLineFeedsOnly()
    {
        const QString script = writeScript(myDir, "talk", "printf 'one\\r\\ntwo %s\\r\\n' \"$1\"; exit 3");
        ScriptRunner runner(script);
        QVERIFY(!runner.isRunning());
        runner.setArguments({QStringLiteral("with blank")});
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("coTerminatingProcess: started") + script));
        runner.start();
        QVERIFY(runner.logged.contains(QStringLiteral("started") + script));
        QCOMPARE(runner.cancelFlags, QList<bool>{false});
        runner.waitForFinished(10);
        QVERIFY(!runner.isRunning());
        QTRY_COMPARE(runner.output, QStringLiteral("one\ntwo with blank\n"));
        QVERIFY(runner.logged.contains(QStringLiteral("process starting")));
        QVERIFY(runner.logged.contains(QStringLiteral("process not running")));
        QVERIFY(runner.logged.contains(QStringLiteral("finished, exit code 3, exit status 0")));
        QVERIFY(runner.logged.contains(QStringLiteral("\none\ntwo with blank\n")));
    }

    void startFailureIsLogged()
    {
        ScriptRunner runner(myDir.filePath("no such program"));
        runner.start();
        QCOMPARE(runner.logged.last(), QStringLiteral("waitForStarted failed for error 0, program %1")
                                           .arg(myDir.filePath("no such program")));
        QVERIFY(!runner.isRunning());
    }

    void secondStartLeavesTheRunningChildAlone()
    {
        ScriptRunner runner(writeScript(myDir, "long", "sleep 30"));
        runner.start();
        QVERIFY(runner.isRunning());
        const qint64 pid = runner.process()->processId();
        runner.start();
        QCOMPARE(runner.logged.last(), QStringLiteral("not started as process state is: 2"));
        QCOMPARE(runner.process()->processId(), pid);
        QCOMPARE(runner.cancelFlags.size(), 1);
        runner.cancel();
        QVERIFY(!runner.isRunning());
    }

    void hardCancel()
    {
        ScriptRunner runner(writeScript(myDir, "obedient", "sleep 30"));
        runner.cancel();
        QCOMPARE(runner.logged, QStringList{QStringLiteral("no cancel required as the process is not running")});
        runner.start();
        runner.cancel();
        QVERIFY(!runner.isRunning());
        QVERIFY(runner.logged.contains(QStringLiteral("about to cancel")));
        QVERIFY(!runner.logged.contains(QStringLiteral("force process termination using kill")));
        QCOMPARE(runner.logged.last(), QStringLiteral("process cancelled"));
    }

    void childIgnoringTerminationIsKilled()
    {
        const QString ready = myDir.filePath("stubborn.ready");
        ScriptRunner runner(writeScript(myDir, "stubborn",
                                        "trap '' TERM; touch \"$1\"; while :; do sleep 0.1; done"));
        runner.setArguments({ready});
        runner.setTerminationWait(50);
        runner.start();
        QTRY_VERIFY(QFile::exists(ready));
        runner.cancel();
        QVERIFY(runner.logged.contains(QStringLiteral("force process termination using kill")));
        QCOMPARE(runner.logged.last(), QStringLiteral("process cancelled"));
        runner.waitForFinished(5);
        QVERIFY(!runner.isRunning());
    }

    void gracefulCancelLeavesTheChildRunningForTheGracePeriod()
    {
        ScriptRunner runner(writeScript(myDir, "graceful", "sleep 30"));
        runner.setGracePeriod(3600 * 1000);
        runner.start();
        runner.cancelGracefully();
        QVERIFY(runner.progressCancelled());
        QCOMPARE(runner.cancelFlags, (QList<bool>{false, true}));
        // Events run meanwhile, the hard cancel is not among them.
        QTest::qWait(20);
        QVERIFY(runner.isRunning());
        QVERIFY(!runner.logged.contains(QStringLiteral("about to cancel")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QProcess: Destroyed while process")));
    }

    void gracefulCancelEndsTheChildAfterTheGracePeriod()
    {
        ScriptRunner runner(writeScript(myDir, "graceful", "sleep 30"));
        runner.setGracePeriod(10);
        runner.start();
        runner.cancelGracefully();
        QVERIFY(runner.progressCancelled());
        QTRY_VERIFY(runner.logged.contains(QStringLiteral("process cancelled")));
        const qsizetype hardCancel = runner.logged.indexOf(QStringLiteral("about to cancel"));
        QVERIFY(hardCancel > runner.logged.indexOf(QStringLiteral("about to cancel gracefully")));
        QVERIFY(!runner.isRunning());
        // A new start clears the cancelled flag.
        runner.start();
        QVERIFY(!runner.progressCancelled());
        runner.cancel();
    }

    void gracefulCancelOfAChildThatEndsByItself()
    {
        const QString stop = myDir.filePath("quick.stop");
        ScriptRunner runner(writeScript(myDir, "quick", "while [ ! -e \"$1\" ]; do sleep 0.01; done"));
        runner.setArguments({stop});
        runner.setGracePeriod(300);
        runner.start();
        runner.cancelTask();
        QVERIFY(RkTestHelpers::writeFile(stop));
        runner.waitForFinished(30);
        QVERIFY(!runner.isRunning());
        QTRY_VERIFY(runner.logged.contains(QStringLiteral("no cancel required as the process is not running")));
        QVERIFY(!runner.logged.contains(QStringLiteral("process cancelled")));
    }

    void refusedCancelFlagTerminatesAtOnce()
    {
        ScriptRunner runner(writeScript(myDir, "refusing", "sleep 30"), false);
        runner.start();
        runner.cancelGracefully();
        // cancel() ran inside the call.
        QVERIFY(!runner.isRunning());
        QCOMPARE(runner.logged.last(), QStringLiteral("process cancelled"));

        runner.logged.clear();
        runner.cancelGracefully();
        QVERIFY(runner.logged.isEmpty());
    }

    void childEndsWithItsRunner()
    {
        const QString pidFile = myDir.filePath("child.pid");
        auto* runner = new ScriptRunner(writeScript(myDir, "pidwriter", "echo $$ > \"$1\"; exec sleep 30"));
        runner->setArguments({pidFile});
        runner->start();
        QTRY_VERIFY(QFile(pidFile).size() > 0);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString pid = QString::fromLatin1(file.readAll()).trimmed();
        QVERIFY(QFile::exists(QStringLiteral("/proc/") + pid));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QProcess: Destroyed while process")));
        delete runner;
        QVERIFY(!QFile::exists(QStringLiteral("/proc/") + pid));
    }

private:
    QTemporaryDir myDir;
};

RK_REGISTER_TEST(TestRkCoTerminatingProcessRunner)
#include "TestRkCoTerminatingProcessRunner.moc"
