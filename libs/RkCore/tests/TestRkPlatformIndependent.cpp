#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <optional>

#include "RkBasisSettings.h"
#include "RkDirectoryCollectorWorker.h"
#include "RkPlatformLinux.h"
#include "RkProgressState.h"
#include "RkSimplePerson.h"
#include "RkSimplePersonList.h"
#include "RkVersionConfig.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

// The Linux platform object with a few facts replaced, to see the base
// operations use them through the virtual calls.
class ProbePlatform : public RkPlatformLinux
{
public:
    qint64 used = 0;
    std::optional<QString> processor;
    std::optional<QFileInfo> dropboxConfiguration;
    std::optional<QString> prober;
    std::optional<QStringList> identifierCandidates;

    qint64 usedMemory() const override { return used; }
    QString processorName() const override { return processor ? *processor : RkPlatformLinux::processorName(); }
    QFileInfo possibleLocationOfDropboxConfiguration() const override
    {
        return dropboxConfiguration ? *dropboxConfiguration : RkPlatformLinux::possibleLocationOfDropboxConfiguration();
    }
    QString ffProbeExecutable() const override { return prober ? *prober : RkPlatformLinux::ffProbeExecutable(); }
    QList<QFileInfo> orphanedLQFDirectoryCandidates(const QString& identifier) const override
    {
        if (!identifierCandidates)
            return RkPlatformLinux::orphanedLQFDirectoryCandidates(identifier);
        QList<QFileInfo> files;
        for (const QString& path : *identifierCandidates)
            files << QFileInfo(path);
        return files;
    }
    using RkPlatformLinux::orphanedLQFDirectoryCandidates;
    QList<QUrl> opened;
    void startBrowser(const QUrl& url) override { opened << url; }
    QList<RkProgressState> progress;
    void applicationProgressUpdate(const RkProgressState& state, QWindow*) override { progress << state; }
    using RkPlatformLinux::applicationProgressUpdate;
};

using RkTestHelpers::writeFile;
using RkTestHelpers::writeScript;

QStringList collectedMessages;
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    collectedMessages << message;
}

} // namespace

class TestRkPlatformIndependent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void instanceIsOneLinuxObject()
    {
        QList<int> calls(16);
        const QList<RkPlatformIndependent*> seen =
            QtConcurrent::blockingMapped(calls, [](int) { return RkPlatformIndependent::instance(); });
        for (RkPlatformIndependent* platform : seen)
            QCOMPARE(platform, RkPlatformIndependent::instance());
        QVERIFY(qobject_cast<RkPlatformLinux*>(RkPlatformIndependent::instance()));
    }

    void usedMemoryInWholeMegabytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("megabytes");
        QTest::newRow("none") << qint64(0) << qint64(0);
        QTest::newRow("one byte short") << qint64(1048575) << qint64(0);
        QTest::newRow("one megabyte") << qint64(1048576) << qint64(1);
    }
    void usedMemoryInWholeMegabytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, megabytes);
        ProbePlatform platform;
        platform.used = bytes;
        QCOMPARE(platform.usedMemoryInMB(), megabytes);
        QCOMPARE(RkPlatformIndependent::instance()->usedMemoryInMB(), qint64(0));
    }

    void notOfferedOperationsWarn()
    {
        QTest::ignoreMessage(QtWarningMsg, "This method is not implemented on this platform and does nothing.");
        QVERIFY(!RkPlatformIndependent::instance()->runProgramAsAdmin(QStringLiteral("/bin/true"), {}, QString()));
    }

    // This platform has no address book: no owner and no contacts, with or without pictures.
    void noAddressBook()
    {
        const RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->systemContactsList(false).isEmpty());
        QVERIFY(platform->systemContactsList(true).isEmpty());
        QVERIFY(platform->addressBookOwner() == RkSimplePerson());
    }

    void namesOfPaths()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->getLocalizedName(QStringLiteral("/some/where/photo.tar.gz")), QStringLiteral("photo"));
        QCOMPARE(platform->getDriveName(QFileInfo(QStringLiteral("relative/file.txt"))),
                 QDir::current().absoluteFilePath(QStringLiteral("relative/file.txt")));
        QCOMPARE(RkPlatformIndependent::osType(), QStringLiteral("linux"));
        QCOMPARE(platform->buildType(), QStringLiteral("Release"));
        QCOMPARE(platform->applicationArch(), QStringLiteral("x64"));
        QCOMPARE(platform->applicationBaseName(), QFileInfo(QCoreApplication::arguments().at(0)).baseName());
    }

    void footprintKeepsOnlyValidCharacters()
    {
        ProbePlatform platform;
        platform.processor = QStringLiteral("Lightning CPU ü@2.5+x-y_z");
        const QString footprint = platform.machineFootprint();
        const QString expectedStart = QStringLiteral("_ightning_CPU__@2.5+x-y_z@%1@").arg(platform.processorSpeed());
        QVERIFY2(footprint.startsWith(expectedStart), qPrintable(footprint));
        const QStringList parts = footprint.split(u'@');
        QCOMPARE(parts.size(), 5);
        QCOMPARE(parts.at(3), QString::number(platform.memoryPhysicalKbTotal()));
        static const QRegularExpression valid(QStringLiteral("^[A-KM-Za-z0-9+\\-_.@]*$"));
        QVERIFY(valid.match(footprint).hasMatch());
    }

    void systemInformation()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        const QHash<QString, QString> info = platform->systemInfoHash();
        const QStringList keys{"osversion", "osversionid", "ram_total", "ram_free", "is64BitOS", "is64BitApplication",
                               "swap_total", "swap_free", "processor_name", "processor_speed", "processor_cores",
                               "available_discspace", "screenresolutions", "modelname", "devicename"};
        for (const QString& key : keys)
            QVERIFY2(info.contains(key), qPrintable(key));
        QCOMPARE(info.size(), keys.size());
        QCOMPARE(info.value("is64BitApplication"), QStringLiteral("x64"));
        QCOMPARE(info.value("devicename"), QStringLiteral("Generic PC"));
        QCOMPARE(info.value("processor_cores"), QString::number(platform->numberOfCores()));
        QCOMPARE(info.value("ram_total"), QString::number(platform->memoryPhysicalKbTotal() / 1024));

        const QStringList items = platform->systemDescriptionString().split(u'|');
        QCOMPARE(items.size(), 10);
        QCOMPARE(items.at(2), platform->OSArch());
        QCOMPARE(items.at(3), QStringLiteral("x64"));
        QCOMPARE(items.at(7), QStringLiteral("%1x").arg(platform->numberOfCores()));
        QCOMPARE(items.at(8), QStringLiteral("%1Mhz").arg(platform->processorSpeed()));
    }

    void systemBlockGoesToTheLog()
    {
        collectedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        RkPlatformIndependent::instance()->dumpSystemInfo();
        qInstallMessageHandler(previous);
        QCOMPARE(collectedMessages.size(), 1);
        const QString block = collectedMessages.first();
        QVERIFY(block.startsWith(u'"'));
        QVERIFY(block.contains(QStringLiteral("System Information: ")));
        QVERIFY(block.contains(QStringLiteral("+Processor Cores : %1").arg(RkPlatformIndependent::instance()->numberOfCores())));
        QVERIFY(block.contains(QStringLiteral("+Available Disk Space on home directory %1 is ").arg(QDir::homePath())));
    }

    void screens()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->sufficientScreenWidth(0));
        const QString resolutions = platform->screenResolutions();
        if (QGuiApplication::screens().isEmpty()) {
            QVERIFY(resolutions.isEmpty());
            QVERIFY(!platform->sufficientScreenWidth(1));
            return;
        }
        const QSize size = QGuiApplication::primaryScreen()->size();
        QVERIFY(platform->sufficientScreenWidth(size.width()));
        QVERIFY(!platform->sufficientScreenWidth(size.width() + 100000));
        QVERIFY(platform->sufficientScreenHeight(size.height()));
        static const QRegularExpression entry(QStringLiteral("^(\\[\\d+x\\d+(x[0-9.]+)?;\\d+\\.\\d\"\\])+$"));
        QVERIFY2(entry.match(resolutions).hasMatch(), qPrintable(resolutions));
    }

    void runProcessDropsEmptyArguments()
    {
        QProcess process;
        QVERIFY(RkPlatformIndependent::runProcess(
            &process, QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("printf '%s|' \"$@\""), QStringLiteral("sh"), QStringLiteral("first"),
             QString(), QStringLiteral("third")}));
        QCOMPARE(process.readAllStandardOutput(), QByteArray("first|third|"));
    }

    void runProcessFailures()
    {
        QProcess process;
        QVERIFY(!RkPlatformIndependent::runProcess(&process, QStringLiteral("/no/such/program"), {}));
        QProcess failing;
        QVERIFY(!RkPlatformIndependent::runProcess(&failing, QStringLiteral("/bin/sh"),
                                                   {QStringLiteral("-c"), QStringLiteral("exit 3")}));
        QProcess killed;
        QVERIFY(!RkPlatformIndependent::runProcess(&killed, QStringLiteral("/bin/sh"),
                                                   {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}));
    }

    void sleepingWithEvents()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        bool timerFired = false;
        QTimer::singleShot(10, this, [&timerFired] { timerFired = true; });
        QElapsedTimer timer;
        timer.start();
        platform->sleepAndProcessEvents(0);
        QVERIFY(timer.elapsed() >= 1);
        timer.restart();
        platform->sleepAndProcessEvents(150);
        QVERIFY(timer.elapsed() > 150);
        QVERIFY(timerFired);
        timer.restart();
        platform->sleepAndDoNotProcessEvents(50);
        QVERIFY(timer.elapsed() >= 50);
    }

    void mediaProber()
    {
        QTemporaryDir dir;
        ProbePlatform platform;
        platform.prober = dir.filePath(QStringLiteral("missing/ffprobe"));
        QTest::ignoreMessage(QtDebugMsg, "ffprobe failed");
        QCOMPARE(platform.ffprobe(QFileInfo(dir.filePath("clip.mp4")), {QStringLiteral("-v")}), QString());

        platform.prober = writeScript(dir.filePath(QStringLiteral("ffprobe")),
                                      "printf 'file=%s\\n' \"$1\"; shift; printf 'option=%s\\n' \"$@\"; echo err >&2");
        QVERIFY(!platform.prober->isEmpty());
        const QString output =
            platform.ffprobe(QFileInfo(dir.filePath("clip.mp4")), {QStringLiteral("-show"), QStringLiteral("codec")});
        QCOMPARE(output, QStringLiteral("file=%1\noption=-show\noption=codec\nerr\n").arg(dir.filePath("clip.mp4")));

        platform.prober = writeScript(dir.filePath(QStringLiteral("crashing")), "echo partial; kill -9 $$");
        QVERIFY(!platform.prober->isEmpty());
        QTest::ignoreMessage(QtDebugMsg, "ffprobe failed");
        QCOMPARE(platform.ffprobe(QFileInfo(dir.filePath("clip.mp4")), {}), QStringLiteral("partial\n"));
    }

    void folderWalk()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("b.jpg"), "1"));
        QVERIFY(writeFile(dir.filePath("A.JPG"), "2"));
        QVERIFY(writeFile(dir.filePath("notes.txt"), "3"));
        QVERIFY(writeFile(dir.filePath("sub/c.jpg"), "4"));
        QVERIFY(writeFile(dir.filePath("sub/deeper/d.Jpg"), "5"));
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        const QDir root(dir.path());
        QCOMPARE(platform->getFilesInDirectory(root, {QStringLiteral("*.jpg")}, false, true, 0, nullptr),
                 QStringList({"A.JPG", "b.jpg"}));
        QCOMPARE(platform->getFilesInDirectory(root, {QStringLiteral("*.jpg")}, true, false, 0, nullptr),
                 QStringList({dir.filePath("A.JPG"), dir.filePath("b.jpg"), dir.filePath("sub/c.jpg"),
                              dir.filePath("sub/deeper/d.Jpg")}));
        QCOMPARE(platform->getFilesInDirectory(root, {}, false, true, 0, nullptr),
                 QStringList({"A.JPG", "b.jpg", "notes.txt"}));

        int current = 5;
        QCOMPARE(platform->getFilesInDirectory(root, {}, true, true, 5, &current).size(), 5);
        QVERIFY(platform->getFilesInDirectory(root, {}, true, true, 4, &current).isEmpty());
    }

    // Another thread bumps the generation while the walk runs: the walk stops early.
    void folderWalkStopsOnNewGeneration()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 200; ++i)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("f%1.txt").arg(i)), "x"));
        struct Bumper : RkDirectoryWorker
        {
            int* generation = nullptr;
            int seen = 0;
            void doStuff(const QString&) override
            {
                if (++seen == 10)
                    QtConcurrent::run([this] { std::atomic_ref<int>(*generation).fetch_add(1); }).waitForFinished();
            }
        } worker;
        int generation = 1;
        worker.generation = &generation;
        RkPlatformIndependent::instance()->workOnFilesInDirectory(worker, QDir(dir.path()), {}, true, false, 1,
                                                                  &generation, false);
        QCOMPARE(worker.seen, 10);
    }

    void folderWalkWithFoldersSkipsBundles()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Viewer.app/Contents/Info.plist"), "x"));
        QVERIFY(writeFile(dir.filePath("photos/a.jpg"), "x"));
        RkDirectoryCollectorWorker worker;
        RkPlatformIndependent::instance()->workOnFilesInDirectory(worker, QDir(dir.path()), {}, true, false, 0,
                                                                  nullptr, true);
        QCOMPARE(worker.results(),
                 QStringList({dir.filePath("Viewer.app"), dir.filePath("photos"), dir.filePath("photos/a.jpg")}));
    }

    void wildCards()
    {
        const QList<QRegularExpression> expressions =
            RkPlatformIndependent::instance()->wildCards2regularExpressions({QStringLiteral("*.JPG"), QStringLiteral("a?c")});
        QCOMPARE(expressions.size(), 2);
        QCOMPARE(expressions.at(0).pattern(), QStringLiteral(".*\\.JPG$"));
        QVERIFY(expressions.at(0).match(QStringLiteral("holiday.jpg")).hasMatch());
        QVERIFY(expressions.at(0).match(QStringLiteral("holiday.final.jpg")).hasMatch());
        QVERIFY(!expressions.at(0).match(QStringLiteral("holiday.jpg.bak")).hasMatch());
        QVERIFY(!expressions.at(0).match(QStringLiteral("holidayxjpg")).hasMatch());
        QCOMPARE(expressions.at(1).pattern(), QStringLiteral("a?c$"));
    }

    void dropboxFolder()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("first");
        QDir(dir.path()).mkpath("second");
        ProbePlatform platform;
        platform.dropboxConfiguration = QFileInfo(dir.filePath(".dropbox/host.db"));
        QCOMPARE(platform.dropboxLocation(), QString());
        QVERIFY(!platform.isDropBoxAvailable());

        const QByteArray garbage = QByteArray("\x01\x02 no folder").toBase64();
        QVERIFY(writeFile(dir.filePath(".dropbox/host.db"),
                          garbage + "\n" + (dir.filePath("first").toUtf8() + QByteArray("\0tail", 5)).toBase64()
                              + "\n"));
        QCOMPARE(platform.dropboxLocation(), dir.filePath("first"));
        QVERIFY(platform.isDropBoxAvailable());

        QVERIFY(writeFile(dir.filePath(".dropbox/host.db"), dir.filePath("first").toUtf8().toBase64() + "\n"
                                                                + dir.filePath("second").toUtf8().toBase64() + "\n"));
        QCOMPARE(platform.dropboxLocation(), dir.filePath("second"));
        QCOMPARE(platform.dropboxPath(), dir.filePath("second"));
    }

    void specialFolders()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QDir::home().mkpath(QStringLiteral("Desktop"));
        const QList<RkSpecialFolderItem> folders = platform->specialFolders();
        QVERIFY(folders.contains(SFIComputer));
        QVERIFY(folders.contains(SFIUserHome));
        QCOMPARE(folders.last(), SFIComputer);
        QCOMPARE(platform->getSpecialFolderStorageLocation(SFIComputer), QStringLiteral("/"));
        QCOMPARE(platform->homeDirPath(), QDir::homePath());
        QCOMPARE(platform->unremovableDirs(), QStringList({platform->desktopPath(), platform->homeDirPath()}));
        QCOMPARE(platform->getSpecialFolderStorageLocation(RkSpecialFolderItem(32)), QString());
        QCOMPARE(platform->getSpecialFolderDisplayName(SFIUserDocuments), QString());
        QCOMPARE(platform->getSpecialFolderDisplayName(SFIComputer), QStringLiteral("Computer"));
    }

    void folderSizeCountsHiddenFilesAndSurvivesLinkCycles()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.bin"), QByteArray(100, 'a')));
        QVERIFY(writeFile(dir.filePath(".hidden"), QByteArray(20, 'h')));
        QVERIFY(writeFile(dir.filePath("sub/b.bin"), QByteArray(7, 'b')));
        QVERIFY(writeFile(dir.filePath(".hiddensub/c.bin"), QByteArray(3, 'c')));
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->calculateFolderSize(dir.path()), qint64(130));
        QVERIFY(QFile::link(dir.path(), dir.filePath("sub/loop")));
        QCOMPARE(platform->calculateFolderSize(dir.path()), qint64(130));
        QCOMPARE(platform->calculateFolderSize(dir.filePath("missing")), qint64(0));
    }

    void folderForIdentifier()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("one/identifier.xml"), "<project identifier=\"ID-1\" folderID=\"F-1\"/>"));
        QVERIFY(writeFile(dir.filePath("two/folderid.xml"), "<project folderID=\"F-2\"/>"));
        QVERIFY(writeFile(dir.filePath("three/other.xml"), "<project folderID=\"F-3\"/>"));
        QVERIFY(writeFile(dir.filePath("identifier.xml"), "<project identifier=\"ROOT\"/>"));
        ProbePlatform platform;
        const QDir root(dir.path());
        QCOMPARE(platform.orphanedLQFDirectoryCandidates(root).size(), 3);
        QCOMPARE(platform.findDirectoryForIdentfier(root, QStringLiteral("F-1")).absolutePath(), dir.filePath("one"));
        QCOMPARE(platform.findDirectoryForIdentfier(root, QStringLiteral("ID-1")).absolutePath(), dir.filePath("one"));
        QCOMPARE(platform.findDirectoryForIdentfier(root, QStringLiteral("F-2")).absolutePath(), dir.filePath("two"));
        QCOMPARE(QDir::cleanPath(platform.findDirectoryForIdentfier(root, QStringLiteral("ROOT")).absolutePath()),
                 dir.path());
        const QDir none = platform.findDirectoryForIdentfier(root, QStringLiteral("f-1"));
        QVERIFY(!none.exists());
        QCOMPARE(none.path(), QStringLiteral("this/does/hopefully/not/exist/and/is/supposed/not/to/get/accessed"));

        // Candidates named for the identifier come first.
        QVERIFY(writeFile(dir.filePath("elsewhere/identifier.xml"), "<project folderID=\"F-1\"/>"));
        platform.identifierCandidates = QStringList{dir.filePath("elsewhere/identifier.xml")};
        QCOMPARE(platform.findDirectoryForIdentfier(root, QStringLiteral("F-1")).absolutePath(),
                 dir.filePath("elsewhere"));
    }

    void accessChecks()
    {
        QTemporaryDir dir;
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->hasReadWriteAccess(QDir(dir.path())));
        QVERIFY(platform->hasReadAccess(QDir(dir.path())));
        QVERIFY(!platform->hasReadWriteAccess(QDir(dir.filePath("missing"))));
        QVERIFY(!platform->hasReadAccess(QDir(dir.filePath("missing"))));
    }

    void writableFileNames()
    {
        QTemporaryDir dir;
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QVERIFY(platform->isWritableFileName(QFileInfo(dir.filePath("probe.txt"))));
        QVERIFY(!QFileInfo::exists(dir.filePath("probe.txt")));
        QVERIFY(writeFile(dir.filePath("plain"), "x"));
        QVERIFY(platform->isWritableFileName(QFileInfo(dir.filePath("plain"))));
        // A file where a folder would have to be: nothing can be created below it.
        QVERIFY(!platform->isWritableFileName(QFileInfo(dir.filePath("plain/probe.txt"))));
    }

    void permissionsForAllInFolder()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.txt"), "x"));
        QVERIFY(writeFile(dir.filePath("sub/b.txt"), "x"));
        QVERIFY(writeFile(dir.filePath(".hidden"), "x"));
        const QFile::Permissions narrow = QFile::ReadOwner | QFile::WriteOwner;
        for (const char* name : {"a.txt", "sub/b.txt", ".hidden", "sub"})
            QFile::setPermissions(dir.filePath(name), narrow);
        QVERIFY(QFile::link(dir.path(), dir.filePath("loop")));
        RkPlatformIndependent::instance()->setFileAccessRightsForAllInDirectory(QDir(dir.path()));
        const QFile::Permissions file = narrow | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions folder = narrow | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther;
        const auto permissions = [&dir](const char* name) {
            return QFile::permissions(dir.filePath(name)) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        };
        QCOMPARE(permissions("a.txt"), file);
        QCOMPARE(permissions("sub/b.txt"), file);
        QCOMPARE(permissions("sub"), folder);
        QCOMPARE(permissions(".hidden"), narrow);
    }

    void browserTargets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web address") << "https://example.org/a b" << QUrl(QStringLiteral("https://example.org/a%20b"));
        QTest::newRow("file path") << "/home/user/Bilder/x.jpg" << QUrl::fromLocalFile(QStringLiteral("/home/user/Bilder/x.jpg"));
        QTest::newRow("capital scheme is a file name") << "HTTP://example.org" << QUrl::fromLocalFile(QStringLiteral("HTTP://example.org"));
    }
    void browserTargets()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        ProbePlatform platform;
        platform.startBrowserFromString(text);
        QCOMPARE(platform.opened, QList<QUrl>{url});
    }

    void progressStateTakesTheTotalFirst()
    {
        ProbePlatform platform;
        platform.applicationProgressUpdate(3, 10, QStringLiteral("Fotos laden"), nullptr);
        QCOMPARE(platform.progress.size(), 1);
        QCOMPARE(platform.progress.first().totalSteps(), 10);
        QCOMPARE(platform.progress.first().currentStep(), 3);
        QCOMPARE(platform.progress.first().labelText(), QStringLiteral("Fotos laden"));
        RkPlatformIndependent::instance()->applicationProgressUpdate(1, 2, QString(), nullptr);
    }

    void crashLogsLiveInTheTemporaryFolder()
    {
        const QDir folder = RkPlatformIndependent::instance()->crashLogDirectory();
        QCOMPARE(folder.absolutePath(), QDir(RkBasisSettings::instance()->temporaryDirectory()).absolutePath());
        QVERIFY(folder.exists());
    }

    void engineCrashLogName()
    {
        const QString path = RkPlatformIndependent::instance()->tesselCrashLogFilePath();
        const QFileInfo info(path);
        QVERIFY(info.isAbsolute());
        QCOMPARE(info.absolutePath(), RkPlatformIndependent::instance()->crashLogDirectory().absolutePath());
        const QRegularExpression name(QStringLiteral("^tessel_(\\d{4}-\\d{2}-\\d{2}-\\d{6})_%1\\.tqv$")
                                          .arg(QRegularExpression::escape(RkVersionConfig::instance()->gitCommitStringShort())));
        const QRegularExpressionMatch match = name.match(info.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(info.fileName()));
        const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd-HHmmss"));
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 5);
    }

    void groupContainerIsTheDataFolder()
    {
        RkPlatformIndependent* platform = RkPlatformIndependent::instance();
        QCOMPARE(platform->groupContainerPath().absolutePath(), platform->appData().absolutePath());
        QCOMPARE(platform->programData().absolutePath(), QDir::home().absoluteFilePath(QStringLiteral(".lqf")));
    }
};

RK_REGISTER_TEST(TestRkPlatformIndependent)
#include "TestRkPlatformIndependent.moc"
