#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <pthread.h>

#include "RkPlatformLinux.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

using RkTestHelpers::writeFile;
using RkTestHelpers::writeScript;

bool waitForFile(const QString& path)
{
    for (int i = 0; i < 500 && !QFileInfo::exists(path); ++i)
        QThread::msleep(10);
    QThread::msleep(20);
    return QFileInfo::exists(path);
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void ignoreSignal(int) {}

} // namespace

class TestRkPlatformUnix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sleepIsNotShortenedBySignals()
    {
        struct sigaction action = {};
        action.sa_handler = ignoreSignal;
        sigaction(SIGUSR1, &action, nullptr);
        const pthread_t sleeper = pthread_self();
        QThread* interrupter = QThread::create([sleeper] {
            for (int i = 0; i < 5; ++i) {
                QThread::msleep(40);
                pthread_kill(sleeper, SIGUSR1);
            }
        });
        QElapsedTimer timer;
        timer.start();
        interrupter->start();
        RkPlatformIndependent::instance()->msleep(400);
        const qint64 elapsed = timer.elapsed();
        interrupter->wait();
        delete interrupter;
        QVERIFY2(elapsed >= 400, qPrintable(QString::number(elapsed)));
    }

    void processIdentity()
    {
        QCOMPARE(RkPlatformIndependent::instance()->processID(), int(QCoreApplication::applicationPid()));
    }

    void diskSpaceOfTheNearestExistingFolder()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        const qint64 home = platform->diskSpaceAvailable(QDir(QDir::homePath()));
        QVERIFY(home > 0);
        const qint64 missing = platform->diskSpaceAvailable(QDir(QDir::home().filePath("no/such")));
        // Free space moves a little while the machine works; the folders share one file system.
        QVERIFY(qAbs(missing - home) < 256LL * 1024 * 1024);
        QVERIFY(!QFileInfo::exists(QDir::home().filePath("no")));
        const qint64 homeMB = platform->diskSpaceAvailableMB(QDir(QDir::homePath()));
        QVERIFY(qAbs(homeMB - platform->diskSpaceAvailable(QDir(QDir::homePath())) / 1048576) < 256);
    }

    void dataFolderInHome()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        const QString expected = QDir::home().absoluteFilePath(QStringLiteral(".lqf"));
        QDir(expected).removeRecursively();
        const QDir first = platform->programData();
        QCOMPARE(first.absolutePath(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QVERIFY(writeFile(expected + QStringLiteral("/keep.txt"), "x"));
        QCOMPARE(platform->programData().absolutePath(), expected);
        QCOMPARE(platform->appData().absolutePath(), expected);
        QVERIFY(QFileInfo::exists(expected + QStringLiteral("/keep.txt")));
    }

    // A file named ".lqf" in the home folder blocks the data folder: the home folder is returned.
    void dataFolderBlockedByAFile()
    {
        const QString path = QDir::home().absoluteFilePath(QStringLiteral(".lqf"));
        QDir(path).removeRecursively();
        QVERIFY(writeFile(path, "in the way"));
        QCOMPARE(RkPlatformIndependent::instance()->programData().absolutePath(), QDir::home().absolutePath());
        QFile::remove(path);
    }

    void dropboxConfigurationPlace()
    {
        QCOMPARE(RkPlatformIndependent::instance()->possibleLocationOfDropboxConfiguration().absoluteFilePath(),
                 QDir::home().absoluteFilePath(QStringLiteral(".dropbox/host.db")));
    }

    void detachedProcessDropsEmptyArgumentsAndKeepsTheWorkingFolder()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("child.sh"));
        QVERIFY(!writeScript(script, "printf '%s|' \"$@\" > \"$1.tmp\"; echo >> \"$1.tmp\"; pwd >> \"$1.tmp\"; "
                                     "mv \"$1.tmp\" \"$1\"")
                     .isEmpty());
        const QString output = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(RkPlatformIndependent::instance()->runProcessDetached(script, {output, QString(), QStringLiteral("b")}));
        QVERIFY(waitForFile(output));
        QCOMPARE(readLines(output), QStringList({output + QStringLiteral("|b|"), QDir::currentPath()}));
        QVERIFY(!RkPlatformIndependent::instance()->runProcessDetached(dir.filePath(QStringLiteral("missing")), {}));
    }

    void permissionsForEverybody()
    {
        QTemporaryDir dir;
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(!platform->setFileAccessRightsForEverybody(QFileInfo(dir.filePath(QStringLiteral("missing")))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

        QVERIFY(writeFile(dir.filePath(QStringLiteral("file.txt")), "x"));
        QFile::setPermissions(dir.filePath(QStringLiteral("file.txt")), QFile::ReadOwner);
        QVERIFY(platform->setFileAccessRightsForEverybody(QFileInfo(dir.filePath(QStringLiteral("file.txt")))));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("file.txt"))).permissions()
                     & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                        | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        QFile::setPermissions(dir.filePath(QStringLiteral("folder")), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(platform->setFileAccessRightsForEverybody(QFileInfo(dir.filePath(QStringLiteral("folder")))));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("folder"))).permissions()
                     & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                        | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                     | QFile::ReadOther | QFile::ExeOther);
    }

    // A stand-in "chmod" first on the search path records what it is asked to do.
    void repairRunsChmodFromTheOutside()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("chmod.log"));
        QVERIFY(!writeScript(dir.filePath(QStringLiteral("bin/chmod")),
                             QByteArray("printf '%s %s\\n' \"$1\" \"$2\" >> '") + log.toUtf8() + "'")
                     .isEmpty());
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ":" + oldPath);

        QDir(dir.path()).mkpath(QStringLiteral("writable"));
        repairUnwriteAbleDirectories(dir.filePath(QStringLiteral("writable")));
        QCOMPARE(readLines(log), QStringList({QStringLiteral("u+rwx ") + dir.filePath(QStringLiteral("writable"))}));

        QFile::remove(log);
        // Nothing below "deep" exists, so no level is writable: five folders, outermost first.
        const QString deepest = dir.filePath(QStringLiteral("deep/l1/l2/l3/l4/l5"));
        repairUnwriteAbleDirectories(deepest);
        QCOMPARE(readLines(log), QStringList({QStringLiteral("u+rwx ") + dir.filePath(QStringLiteral("deep/l1")),
                                              QStringLiteral("u+rwx ") + dir.filePath(QStringLiteral("deep/l1/l2")),
                                              QStringLiteral("u+rwx ") + dir.filePath(QStringLiteral("deep/l1/l2/l3")),
                                              QStringLiteral("u+rwx ") + dir.filePath(QStringLiteral("deep/l1/l2/l3/l4")),
                                              QStringLiteral("u+rwx ") + deepest}));
        qputenv("PATH", oldPath);
    }

    void idlePriority()
    {
        RkPlatformIndependent::instance()->setIdleProcessPriority();
        QFile stat(QStringLiteral("/proc/self/stat"));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        // Field 19 of the file (nice) is the 17th after the command name.
        QCOMPARE(fields.at(16).toInt(), 19);
    }
};

RK_REGISTER_TEST(TestRkPlatformUnix)
#include "TestRkPlatformUnix.moc"
