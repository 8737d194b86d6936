#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkTestRegistry.h"

// Starts the editor program as a user would, in a home folder of its own.
class TestZepworksStart : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString output;
    };

    Run start(const QTemporaryDir& home, const QStringList& arguments)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(RK_PROGRAM_UNDER_TEST), arguments);
        if (!program.waitForFinished(60000))
            return {};
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromLocal8Bit(program.readAll())};
    }

private Q_SLOTS:
    void helpListsTheCoreOptions()
    {
        QTemporaryDir home;
        const Run run = start(home, {QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        for (const char* option : {"--programmode", "--backgroundjobs", "--verbose", "--clearsettings", "--clear",
                                   "--keyaccount", "--resources", "--fatal", "--startfolder"})
            QVERIFY2(run.output.contains(QLatin1String(option)), option);
    }

    void unknownOptionEndsWithOne()
    {
        QTemporaryDir home;
        const Run run = start(home, {QStringLiteral("--no-such-option")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.output.contains(QStringLiteral("no-such-option")));
    }

    void runLeavesTheDebugLog()
    {
        QTemporaryDir home;
        const Run run = start(home, {});
        QCOMPARE(run.exitCode, 0);
        QFile log(home.filePath(QStringLiteral("Desktop/run.log")));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // type letter, local time with milliseconds, function and line, the message
        static const QRegularExpression form(QStringLiteral(
            "^[DWCFI] \\(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\) \\[.+ \\d+\\] ==> .* <==$"));
        for (const QString& line : lines)
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    }
};

RK_REGISTER_TEST(TestZepworksStart)
#include "TestZepworksStart.moc"
