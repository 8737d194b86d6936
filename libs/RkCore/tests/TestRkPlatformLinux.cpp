#include <QDateTime>
#include <QHostInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <limits>
#include <sys/resource.h>
#include <sys/utsname.h>

#include "RkInstallationSettings.h"
#include "RkPlatformLinux.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

using RkTestHelpers::writeFile;
using RkTestHelpers::writeScript;

class CrashLogPlatform : public RkPlatformLinux
{
public:
    QString folder;
    QDir crashLogDirectory() const override { return QDir(folder); }
    QFileInfo dropbox;
    QFileInfo possibleLocationOfDropboxConfiguration() const override { return dropbox; }
};

} // namespace

// The stand-in programs ("lsb_release", "nmcli") live in a folder that goes first
// on the search path for the whole run; the platform reads the path once.
class TestRkPlatformLinux : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myBin;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myBin.isValid());
        QVERIFY(!writeScript(myBin.filePath(QStringLiteral("lsb_release")),
                             "[ \"$1\" = -ds ] || exit 2; printf '  Stand-in Linux 12 (test)  \\n'")
                     .isEmpty());
        QVERIFY(!writeScript(myBin.filePath(QStringLiteral("nmcli")),
                             "[ \"$LANG\" = C ] || exit 4\n"
                             "[ \"$*\" = '-t -f active,device,ssid dev wifi' ] || exit 3\n"
                             "printf 'no:wlan1:Neighbour\\nyes:wlan0:Home Net\\nyes:wlan2:a:b\\nyes:wlan3:Cafe\\n'")
                     .isEmpty());
        QVERIFY(writeFile(myBin.filePath(QStringLiteral("plainfile")), "not executable"));
        QVERIFY(!writeScript(myBin.filePath(QStringLiteral("second/plainfile")), "exit 0").isEmpty());
        qputenv("LANG", "de_DE.UTF-8");
        qputenv("PATH", QFile::encodeName(myBin.path()) + "::" + QFile::encodeName(myBin.filePath("second")) + ":"
                            + qgetenv("PATH"));
    }

    void operatingSystemFromLsbRelease()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->OSVersion(), QStringLiteral("Stand-in Linux 12 (test)"));
        QCOMPARE(platform->computerName(),
                 QStringLiteral("%1 - Stand-in Linux 12 (test)").arg(QHostInfo::localHostName()));
        utsname name;
        QCOMPARE(uname(&name), 0);
        QCOMPARE(platform->OSVersionID(), QString::fromLocal8Bit(name.release));
        QCOMPARE(platform->is64BitOS(), qstrcmp(name.machine, "x86_64") == 0);
        QCOMPARE(platform->OSArch(), platform->is64BitOS() ? QStringLiteral("x64") : QStringLiteral("x32"));
    }

    void programsAlongTheSearchPath()
    {
        auto* platform = static_cast<RkPlatformLinux*>(RkPlatformIndependent::instance());
        QCOMPARE(platform->findProgramPath(QStringLiteral("nmcli")), myBin.filePath(QStringLiteral("nmcli")));
        // Not executable in the first folder: the second one's is taken.
        QCOMPARE(platform->findProgramPath(QStringLiteral("plainfile")), myBin.filePath(QStringLiteral("second/plainfile")));
        QVERIFY(!platform->findProgramPath(QStringLiteral("sh")).isEmpty());
        QCOMPARE(platform->findProgramPath(QStringLiteral("no-such-program-here")), QString());
        // The path was read once: later changes are not seen.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nowhere");
        QCOMPARE(platform->findProgramPath(QStringLiteral("nmcli")), myBin.filePath(QStringLiteral("nmcli")));
        qputenv("PATH", path);
    }

    void wirelessNetwork_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("ssid");
        QTest::newRow("active") << "wlan0" << "Home Net";
        QTest::newRow("active, after another") << "wlan3" << "Cafe";
        QTest::newRow("not active") << "wlan1" << "";
        QTest::newRow("name with a colon") << "wlan2" << "";
        QTest::newRow("no interface") << "" << "";
        QTest::newRow("case matters") << "WLAN0" << "";
    }
    void wirelessNetwork()
    {
        QFETCH(QString, interfaceName);
        QFETCH(QString, ssid);
        QCOMPARE(RkPlatformIndependent::instance()->wifiSsid(interfaceName), ssid);
    }

    void memoryFacts()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        const qint64 total = platform->memoryPhysicalKbTotal();
        QVERIFY(total > 0);
        QVERIFY(platform->memoryPhysicalKbAvailable() >= 0);
        QVERIFY(platform->memoryPhysicalKbAvailable() <= total);
        QVERIFY(platform->memoryPageFileKbTotal() >= 0);
        QVERIFY(platform->memoryPageFileKbAvailable() <= platform->memoryPageFileKbTotal());
        QVERIFY(platform->numberOfCores() >= 1);
    }

    void processorFacts()
    {
        auto* platform = static_cast<RkPlatformLinux*>(RkPlatformIndependent::instance());
        const QStringList lines = platform->getFileContentAsStringList(QStringLiteral("/proc/cpuinfo"));
        QVERIFY(!lines.isEmpty());
        int lastSpeed = -1;
        QString firstName;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("cpu MHz")))
                lastSpeed = line.section(u':', 1).trimmed().section(u'.', 0, 0).toInt();
            if (firstName.isEmpty() && line.startsWith(QLatin1String("model name")))
                firstName = line.section(u':', 1).simplified();
        }
        QCOMPARE(platform->processorSpeed(), lastSpeed);
        QCOMPARE(platform->processorName(), firstName.isEmpty() ? QStringLiteral("unknown") : firstName);
    }

    void fileLines()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("lines.txt")), "first\n\nthird äö\r\nlast"));
        auto* platform = static_cast<RkPlatformLinux*>(RkPlatformIndependent::instance());
        QCOMPARE(platform->getFileContentAsStringList(dir.filePath(QStringLiteral("lines.txt"))),
                 QStringList({"first", "", QStringLiteral("third äö"), "last"}));
        QCOMPARE(platform->getFileContentAsStringList(dir.filePath(QStringLiteral("missing"))), QStringList());
    }

    void addressSpace()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        rlimit original;
        QCOMPARE(getrlimit(RLIMIT_AS, &original), 0);
        rlimit unlimited = original;
        unlimited.rlim_cur = RLIM_INFINITY;
        if (setrlimit(RLIMIT_AS, &unlimited) == 0) {
            QCOMPARE(platform->memoryVirtualKbTotal(), std::numeric_limits<qint64>::max());
            QCOMPARE(platform->memoryVirtualKbAvailable(), std::numeric_limits<qint64>::max());
        }
        rlimit limited = original;
        limited.rlim_cur = rlim_t(64) * 1024 * 1024 * 1024;
        if (original.rlim_max != RLIM_INFINITY && original.rlim_max < limited.rlim_cur)
            limited.rlim_cur = original.rlim_max;
        QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
        QCOMPARE(platform->memoryVirtualKbTotal(), qint64(limited.rlim_cur >> 10));
        QCOMPARE(setrlimit(RLIMIT_AS, &original), 0);
    }

    void diskSpace()
    {
        auto* platform = static_cast<RkPlatformLinux*>(RkPlatformIndependent::instance());
        QVERIFY(platform->diskSpaceAvailablePlatformDependend(QDir(QDir::homePath())) > 0);
        QCOMPARE(platform->diskSpaceAvailablePlatformDependend(QDir(QDir::home().filePath("missing"))), qint64(-1));
    }

    void processes()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->isProcessRunning(int(QCoreApplication::applicationPid())));
        QProcess ended;
        ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
        QVERIFY(ended.waitForStarted());
        const int endedPid = int(ended.processId());
        QVERIFY(endedPid > 0);
        QVERIFY(platform->isProcessRunning(endedPid));
        ended.write("done\n");
        ended.closeWriteChannel();
        QVERIFY(ended.waitForFinished());
        QVERIFY(!platform->isProcessRunning(endedPid));
        QVERIFY(!platform->isClientRunning(endedPid));
        QVERIFY(!platform->isClientRunning(999999999));
    }

    void clientsHoldingProjectFiles()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("book.lqfx")), "x"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("other.txt")), "x"));
        QProcess holder;
        holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; exec sleep 30"),
                                                 QStringLiteral("sh"), dir.filePath(QStringLiteral("book.lqfx"))});
        QVERIFY(holder.waitForStarted());
        QProcess bystander;
        bystander.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; exec sleep 30"),
                                                    QStringLiteral("sh"), dir.filePath(QStringLiteral("other.txt"))});
        QVERIFY(bystander.waitForStarted());
        QThread::msleep(200);
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->isClientRunning(int(holder.processId())));
        QVERIFY(!platform->isClientRunning(int(bystander.processId())));
        holder.kill();
        bystander.kill();
        holder.waitForFinished();
        bystander.waitForFinished();
    }

    // Programs of the service's and the editor's process names, copied from a plain one.
    void backgroundServiceState()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->rozaVodeRuvevurIsRunning(), -1);
        QTemporaryDir dir;
        const QString sleeper = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        QVERIFY(!sleeper.isEmpty());
        QVERIFY(QFile::copy(sleeper, dir.filePath(QStringLiteral("zep"))));
        QVERIFY(QFile::copy(sleeper, dir.filePath(QStringLiteral("RozaVodeRuvevur"))));
        QProcess editor;
        editor.start(dir.filePath(QStringLiteral("zep")), {QStringLiteral("30")});
        QVERIFY(editor.waitForStarted());
        QCOMPARE(platform->rozaVodeRuvevurIsRunning(), 0);
        QProcess service;
        service.start(dir.filePath(QStringLiteral("RozaVodeRuvevur")), {QStringLiteral("30")});
        QVERIFY(service.waitForStarted());
        QVERIFY(platform->rozaVodeRuvevurIsRunning() > 0);
        editor.kill();
        service.kill();
        editor.waitForFinished();
        service.waitForFinished();
    }

    void crashLogsSinceAMoment()
    {
        QTemporaryDir dir;
        for (const char* name : {"a.dump", "c.tqv", "b.dump", "notes.txt"})
            QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "x"));
        QDir(dir.path()).mkdir(QStringLiteral("folder.dump"));
        CrashLogPlatform platform;
        platform.folder = dir.path();
        const int now = int(QDateTime::currentSecsSinceEpoch());
        const QList<QFileInfo> recent = platform.crashLogsSinceEpoch(now - 100);
        QStringList names;
        for (const QFileInfo& log : recent)
            names << log.fileName();
        QCOMPARE(names, QStringList({"c.tqv", "b.dump", "a.dump"}));
        QVERIFY(platform.crashLogsSinceEpoch(now + 100).isEmpty());
        QVERIFY(platform.canHandleCrashLogs());
        QVERIFY(platform.canRemoveCrashLog());
    }

    void suggestedFolders()
    {
        QTemporaryDir dir;
        CrashLogPlatform platform;
        platform.dropbox = QFileInfo(dir.filePath(QStringLiteral("host.db")));
        QCOMPARE(platform.suggestedSpecialFolders(),
                 QList<RkSpecialFolderItem>({SFIUserDesktop, SFIUserPictures, SFIUserMovies, SFIUserHome, SFIComputer}));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("host.db")), dir.path().toUtf8().toBase64() + "\n"));
        QCOMPARE(platform.suggestedSpecialFolders(),
                 QList<RkSpecialFolderItem>(
                     {SFIUserDesktop, SFIUserPictures, SFIUserMovies, SFIDropbox, SFIUserHome, SFIComputer}));
        QVERIFY(!platform.removeSFIUserHomeIfSFIUserPicturesExists());
        QCOMPARE(platform.findSystemPicturesHome(), platform.getSpecialFolderStorageLocation(SFIUserPictures));
    }

    void runProgramStartsDetached()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("child.sh"));
        QVERIFY(!writeScript(script, "pwd > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"").isEmpty());
        const QString output = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(RkPlatformIndependent::instance()->runProgram(script, {output}, QStringLiteral("/")));
        for (int i = 0; i < 500 && !QFileInfo::exists(output); ++i)
            QThread::msleep(10);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), QDir::currentPath());
    }

    void autoStartOfTheService()
    {
        QTemporaryDir dir;
        RkInstallationSettings* installation = RkInstallationSettings::instance();
        const QString before = installation->executablePath(RkProgramID(8));
        installation->setExecutablePath(RkProgramID(8), dir.filePath(QStringLiteral("missing-service")));
        QTest::ignoreMessage(QtWarningMsg, "ZudoRavOvuzero executable not found");
        RkPlatformIndependent::instance()->applyAutoStartServiceSettings(true);

        const QString service = dir.filePath(QStringLiteral("service.sh"));
        QVERIFY(!writeScript(service, "printf '%s ' \"$@\" > \"$0.tmp\"; mv \"$0.tmp\" \"$0.out\"").isEmpty());
        installation->setExecutablePath(RkProgramID(8), service);
        for (const bool on : {true, false}) {
            QFile::remove(service + QStringLiteral(".out"));
            RkPlatformIndependent::instance()->applyAutoStartServiceSettings(on);
            for (int i = 0; i < 500 && !QFileInfo::exists(service + QStringLiteral(".out")); ++i)
                QThread::msleep(10);
            QFile output(service + QStringLiteral(".out"));
            QVERIFY(output.open(QIODevice::ReadOnly));
            QCOMPARE(output.readAll(), on ? QByteArray("-serviceMode i ") : QByteArray("-serviceMode u "));
        }
        installation->setExecutablePath(RkProgramID(8), before);
    }

    void constantAnswers()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->injectedAffiliateID(), QString());
        QVERIFY(!platform->runningInSandbox());
        QVERIFY(!platform->isMacAppStore());
        QVERIFY(!platform->cloneMyself());
        QCOMPARE(platform->getApplicationInstanceSpecficInformation(QStringLiteral("key")), QString());
        QVERIFY(!platform->macAutoBookStartUpFileIsMissing());
    }
};

RK_REGISTER_TEST(TestRkPlatformLinux)
#include "TestRkPlatformLinux.moc"
