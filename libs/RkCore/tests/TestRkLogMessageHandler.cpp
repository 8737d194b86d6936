#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "RkGeneralSettings.h"
#include "RkLogMessageHandler.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

// Redirects the process's standard error into a file while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        myFile.open();
        mySaved = dup(STDERR_FILENO);
        dup2(myFile.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { finish(); }
    QByteArray finish()
    {
        if (mySaved >= 0) {
            std::fflush(stderr);
            dup2(mySaved, STDERR_FILENO);
            close(mySaved);
            mySaved = -1;
        }
        myFile.seek(0);
        return myFile.readAll();
    }

private:
    QTemporaryFile myFile;
    int mySaved = -1;
};

using RkTestHelpers::readAll;

// The lines of a log that follow the last line containing the marker.
QStringList linesAfter(const QByteArray& log, const QString& marker)
{
    const QStringList lines = QString::fromUtf8(log).split(QLatin1Char('\n'));
    int start = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(marker))
            start = i + 1;
    QStringList rest = lines.mid(start);
    if (!rest.isEmpty() && rest.last().isEmpty())
        rest.removeLast();
    return rest;
}

const char* const fatalLogVariable = "RK_TEST_FATAL_LOG";

} // namespace

class TestRkLogMessageHandler : public QObject
{
    Q_OBJECT
public:
    TestRkLogMessageHandler()
    {
        // The child of fatalMessageIsWrittenThenAborts: log to the given file and die.
        const QString fatalLog = qEnvironmentVariable(fatalLogVariable);
        if (!fatalLog.isEmpty()) {
            RkLogMessageHandler::instance();
            RkLogMessageHandler::handleLogFileNameChanged(QFileInfo(fatalLog));
            qFatal("last words");
        }
    }

private:
    QTemporaryDir myDir;

    QString logPath(const QString& name) const { return myDir.filePath(name); }

    // Opens a fresh log file with the switch off; the header goes before the marker.
    QString restart(const QString& name)
    {
        RkLogMessageHandler::setVerbose(false, QFileInfo());
        const QString path = logPath(name);
        RkLogMessageHandler::handleLogFileNameChanged(QFileInfo(path));
        qCritical("===start===");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        QVERIFY(RkLogMessageHandler::instance());
        QVERIFY(!RkLogMessageHandler::verbose());
    }

    void lineHasLetterTimeFunctionLineAndMarkedText()
    {
        const QMessageLogContext context("src/Some.cpp", 42, "void Some::thing(int)", "default");
        const QString line = RkLogMessageHandler::prettyPrinted(QtWarningMsg, QStringLiteral("50% done %1"), context);
        static const QRegularExpression form(QStringLiteral(
            "^W \\(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\) \\[void Some::thing\\(int\\) 42\\] ==> 50% done %1 <==\\n$"));
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));

        const QString bare = RkLogMessageHandler::prettyPrinted(QtInfoMsg, QStringLiteral("x"), QMessageLogContext());
        QVERIFY2(bare.startsWith(QLatin1String("I (")) && bare.endsWith(QLatin1String(") [ 0] ==> x <==\n")),
                 qPrintable(bare));
    }

    void messageTypeLetters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("debug") << int(QtDebugMsg) << QChar('D');
        QTest::newRow("warning") << int(QtWarningMsg) << QChar('W');
        QTest::newRow("critical") << int(QtCriticalMsg) << QChar('C');
        QTest::newRow("fatal") << int(QtFatalMsg) << QChar('F');
        QTest::newRow("info") << int(QtInfoMsg) << QChar('I');
        QTest::newRow("other") << 17 << QChar(' ');
    }
    void messageTypeLetters()
    {
        QFETCH(int, type);
        QFETCH(QChar, letter);
        QCOMPARE(RkLogMessageHandler::messageType(QtMsgType(type)), letter);
    }

    void escapesAreUndone_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("newline") << QStringLiteral("a\\nb") << QStringLiteral("a\nb");
        QTest::newRow("tab") << QStringLiteral("\"a\\tb\"") << QStringLiteral("\"a\tb\"");
        QTest::newRow("quote") << QStringLiteral("\"say \\\"hi\\\"\"") << QStringLiteral("\"say \"hi\"\"");
        QTest::newRow("return stays") << QStringLiteral("a\\rb") << QStringLiteral("a\\rb");
        QTest::newRow("plain") << QStringLiteral("plain") << QStringLiteral("plain");
    }
    void escapesAreUndone()
    {
        QFETCH(QString, raw);
        QFETCH(QString, prepared);
        QCOMPARE(RkLogMessageHandler::prepareMessage(raw), prepared);
    }

    void filter_data()
    {
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("result");
        const QString none;
        QTest::newRow("off debug plus") << false << int(QtDebugMsg) << "+hello" << true << "hello";
        QTest::newRow("off info plus") << false << int(QtInfoMsg) << "+hello" << true << "hello";
        QTest::newRow("off warning plus") << false << int(QtWarningMsg) << "+hello" << true << "hello";
        QTest::newRow("off warning unmarked") << false << int(QtWarningMsg) << "hello" << false << none;
        QTest::newRow("off debug minus") << false << int(QtDebugMsg) << "-hello" << false << none;
        QTest::newRow("off info empty") << false << int(QtInfoMsg) << "" << false << none;
        QTest::newRow("off only plus") << false << int(QtInfoMsg) << "+" << true << "";
        QTest::newRow("off critical unmarked") << false << int(QtCriticalMsg) << "hello" << true << "hello";
        QTest::newRow("off critical plus") << false << int(QtCriticalMsg) << "+hello" << true << "hello";
        QTest::newRow("off critical minus") << false << int(QtCriticalMsg) << "-hello" << false << none;
        QTest::newRow("off wide first char") << false << int(QtInfoMsg) << QString::fromUtf8("\u2795hello") << false
                                             << none;
        QTest::newRow("on debug unmarked") << true << int(QtDebugMsg) << "hello" << true << "hello";
        QTest::newRow("on debug plus") << true << int(QtDebugMsg) << "+hello" << true << "hello";
        QTest::newRow("on debug minus") << true << int(QtDebugMsg) << "-hello" << false << none;
        QTest::newRow("on wide first char") << true << int(QtInfoMsg) << QString::fromUtf8("\u2796x") << true
                                            << QString::fromUtf8("\u2796x");
        QTest::newRow("on only later plus") << true << int(QtInfoMsg) << " +x" << true << " +x";
    }
    void filter()
    {
        QFETCH(bool, verbose);
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, printed);
        QFETCH(QString, result);
        // The switch is read directly; a file for the verbose case keeps the
        // output out of the real folders.
        RkLogMessageHandler::setVerbose(verbose, QFileInfo(logPath(QStringLiteral("filter.log"))));
        // A line number of its own per row, so that no row folds into another.
        static int line = 1000;
        const QMessageLogContext context("filter.cpp", ++line, "void filter()", "default");
        QString message = text;
        QCOMPARE(RkLogMessageHandler::shouldMessageBePrinted(message, QtMsgType(type), context), printed);
        if (printed)
            QCOMPARE(message, result);
        RkLogMessageHandler::setVerbose(false, QFileInfo());
    }

    void repeatedMessagesAreFolded()
    {
        const QString path = restart(QStringLiteral("fold.log"));
        for (int i = 0; i < 3; ++i)
            qCritical("same");
        qCritical("other");
        for (int i = 0; i < 2; ++i)
            qCritical("twice");
        qCritical("end");
        RkLogMessageHandler::flushLogFile();

        const QStringList lines = linesAfter(readAll(path), QStringLiteral("===start==="));
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines.at(0).endsWith(QLatin1String("==> same <==")), qPrintable(lines.at(0)));
        QVERIFY2(QRegularExpression(QStringLiteral("^- \\(\\d{4}-\\d\\d-\\d\\dT[\\d:.]{12}\\) --- last message "
                                                   "repeated 2 times ---$"))
                     .match(lines.at(1))
                     .hasMatch(),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).endsWith(QLatin1String("==> other <==")));
        QVERIFY(lines.at(3).endsWith(QLatin1String("==> twice <==")));
        QVERIFY2(lines.at(4).endsWith(QLatin1String("--- last message repeated 1 time ---")), qPrintable(lines.at(4)));
        QVERIFY(lines.at(5).endsWith(QLatin1String("==> end <==")));
    }

    void sameTextFromAnotherLineIsNotFolded()
    {
        const QString path = restart(QStringLiteral("lines.log"));
        qCritical("again");
        qCritical("again");
        const QMessageLogContext otherFile("other.cpp", 7, "void f()", "default");
        QString text = QStringLiteral("again");
        QVERIFY(RkLogMessageHandler::shouldMessageBePrinted(text, QtCriticalMsg, otherFile));
        QString same = QStringLiteral("again");
        QVERIFY(!RkLogMessageHandler::shouldMessageBePrinted(same, QtCriticalMsg, otherFile));
        const QStringList lines = linesAfter(readAll(path), QStringLiteral("===start==="));
        QCOMPARE(lines.size(), 2);
    }

    void longRunsRestartAfterThousandRepeats()
    {
        const QString path = restart(QStringLiteral("long.log"));
        for (int i = 0; i < 1003; ++i)
            qCritical("flood");
        qCritical("done");
        // 1, then 1000 folded, then 1002 again and 1003 folded into the next count.
        const QStringList lines = linesAfter(readAll(path), QStringLiteral("===start==="));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).endsWith(QLatin1String("==> flood <==")));
        QVERIFY2(lines.at(1).endsWith(QLatin1String("--- last message repeated 1000 times ---")), qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).endsWith(QLatin1String("==> flood <==")));
        QVERIFY(lines.at(3).endsWith(QLatin1String("--- last message repeated 1 time ---")));
        QVERIFY(lines.at(4).endsWith(QLatin1String("==> done <==")));
    }

    void switchOffWritesOnlyMarkedAndCritical()
    {
        const QString path = restart(QStringLiteral("off.log"));
        qDebug("hidden debug");
        qInfo("+shown info");
        qWarning("hidden warning");
        qWarning("+shown warning");
        qCritical("-never");
        const QStringList lines = linesAfter(readAll(path), QStringLiteral("===start==="));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith(QLatin1String("I (")) && lines.at(0).endsWith(QLatin1String("==> shown info <==")));
        QVERIFY(lines.at(1).startsWith(QLatin1String("W (")));
        // The function signature and source line of the call site, not the file.
        QVERIFY2(lines.at(1).contains(QLatin1String("switchOffWritesOnlyMarkedAndCritical")), qPrintable(lines.at(1)));
        QVERIFY(!lines.at(1).contains(QLatin1String("TestRkLogMessageHandler.cpp")));
    }

    void headerWithSwitchOffShowsOnlyTheBuild()
    {
        RkLogMessageHandler::setVerbose(false, QFileInfo());
        // Twice in a row: the second header's line is not folded into the first one's.
        RkLogMessageHandler::handleLogFileNameChanged(QFileInfo(logPath(QStringLiteral("header0.log"))));
        const QString path = logPath(QStringLiteral("header.log"));
        RkLogMessageHandler::handleLogFileNameChanged(QFileInfo(path));
        const QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^I \\(.*\\) \\[.*writeLogHeader.* \\d+\\] ==> Compiled: "
                                                   "\\w{3} [ \\d]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d <==$"))
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
    }

    void verboseOnOpensOnceAndOffCloses()
    {
        RkLogMessageHandler::setVerbose(false, QFileInfo());
        RkLogMessageHandler::closeLogFile();
        const QString path = logPath(QStringLiteral("verbose.log"));
        {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("stale content\n");
        }
        qCritical("not the header"); // so that the header's first line does not fold into an earlier one
        RkLogMessageHandler::setVerbose(true, QFileInfo(path));
        QVERIFY(RkLogMessageHandler::verbose());
        qDebug() << "first" << QStringLiteral("quoted\ttext");
        RkLogMessageHandler::setVerbose(true, QFileInfo(path)); // no second opening, no second header
        qDebug("second");
        RkLogMessageHandler::setVerbose(false, QFileInfo(path));
        qCritical("after close");
        RkLogMessageHandler::setVerbose(false, QFileInfo(path)); // already off: nothing

        const QString log = QString::fromUtf8(readAll(path));
        QVERIFY(!log.contains(QLatin1String("stale content")));
        QCOMPARE(log.count(QLatin1String("==> Compiled:")), 1);
        QCOMPARE(log.count(QLatin1String("\"+Plugins Path:\n\t\"")), 1); // escapes undone, "+" kept inside quotes
        for (const char* header : {"==> \"+Software Version: \" \"", "==> \"+Keyaccount      : \" \"",
                                   "==> \"+Build Type      : \" \"Release", "==> \"+Application path:\" \"",
                                   "==> \"+Resource path:\" \"", "==> \"+CrashLogID:\" \""})
            QVERIFY2(log.contains(QLatin1String(header)), header);
        QVERIFY(log.contains(RkGeneralSettings::instance()->crashUUID()));
        QVERIFY(log.contains(QLatin1String("==> first \"quoted\ttext\" <==")));
        QVERIFY(log.contains(QLatin1String("==> second <==")));
        QVERIFY(log.contains(QLatin1String("==> disabling debug output <==\n")));
        QCOMPARE(log.count(QLatin1String("disabling debug output")), 1);
        QVERIFY(!log.contains(QLatin1String("after close")));
    }

    void linesFromManyThreadsNeverInterleave()
    {
        const QString path = restart(QStringLiteral("threads.log"));
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t)
            threads.append(QThread::create([t] {
                for (int i = 0; i < 250; ++i)
                    qCritical("thread %d message %d with some length to it", t, i);
            }));
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        const QStringList lines = linesAfter(readAll(path), QStringLiteral("===start==="));
        QCOMPARE(lines.size(), 8 * 250);
        static const QRegularExpression form(
            QStringLiteral("^C \\([^)]+\\) \\[[^\\]]+ \\d+\\] ==> thread \\d message \\d+ with some length to it <==$"));
        for (const QString& line : lines)
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    }

    void fileGetsExactlyWhatStandardErrorGets()
    {
        const QString path = restart(QStringLiteral("utf8.log"));
        QByteArray err;
        {
            StderrCapture capture;
            qCritical() << QString::fromUtf8("Grüße, €uro und 日本");
            qInfo("+zwei\\nZeilen");
            err = capture.finish();
        }
        const QByteArray file = readAll(path);
        QVERIFY(!err.isEmpty());
        QVERIFY(file.endsWith(err));
        QVERIFY(err.contains(QString::fromUtf8("\"Grüße, €uro und 日本\"").toUtf8()));
        QVERIFY(err.contains("==> zwei\nZeilen <==\n"));
    }

    void unopenableFileWarnsOnStandardErrorOnly()
    {
        RkLogMessageHandler::setVerbose(false, QFileInfo());
        RkLogMessageHandler::closeLogFile();
        const QString blocked = logPath(QStringLiteral("folder.log"));
        QVERIFY(QDir().mkpath(blocked)); // a folder where the file must go
        QByteArray err;
        {
            StderrCapture capture;
            RkLogMessageHandler::setVerbose(true, QFileInfo(blocked));
            qCritical("still reported");
            err = capture.finish();
        }
        RkLogMessageHandler::setVerbose(false, QFileInfo());
        QVERIFY2(err.contains("Log file open error:"), err.constData());
        QVERIFY(err.contains("==> still reported <=="));
        QVERIFY(QFileInfo(blocked).isDir());
    }

    void fatalMessageIsWrittenThenAborts()
    {
        const QString path = logPath(QStringLiteral("fatal.log"));
        QProcess child;
        RkTestHelpers::startTestChild(child, QString::fromLatin1(fatalLogVariable), path,
                                      {QStringLiteral("TestRkLogMessageHandler")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString log = QString::fromUtf8(readAll(path));
        QVERIFY2(log.contains(QRegularExpression(QStringLiteral("\\nF \\([^)]*\\) \\[[^\\]]+ \\d+\\] ==> last words <==\\n$"))),
                 qPrintable(log));
    }

    // Last: it uninstalls the handler.
    void aboutToCloseClosesFileAndUninstalls()
    {
        const QString path = restart(QStringLiteral("close.log"));
        RkLogMessageHandler::handleApplicationAboutToClose();
        const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        QVERIFY(previous != &RkLogMessageHandler::handleLogMessage);
        qCritical("after the end");
        QVERIFY(!readAll(path).contains("after the end"));
    }
};

RK_REGISTER_TEST(TestRkLogMessageHandler)
#include "TestRkLogMessageHandler.moc"
