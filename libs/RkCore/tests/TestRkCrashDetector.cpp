#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "RkCrashDetector.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
const char* const childVariable = "RK_CRASH_DETECTOR_CHILD";

// Process ids above the kernel's limit: never running.
const qint64 deadA = 3999999001;
const qint64 deadB = 3999999002;
const qint64 deadC = 3999999003;
const qint64 deadD = 3999999004;
const qint64 deadE = 3999999005;

QString identity()
{
    static const QString id = RkCrashDetector().shortApplicationID();
    return id;
}

// The registry as another process would see it.
std::unique_ptr<QSettings> registry()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vebo Color"),
                                       identity());
}

void registerInstance(qint64 pid, bool active, bool reported, const QString& folder,
                      const QDateTime& time = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)))
{
    auto settings = registry();
    settings->beginGroup(QString::number(pid));
    settings->setValue(CRASH_DETECTOR_LAST_START_DATE_KEY, time);
    settings->setValue(CRASH_DETECTOR_IS_ACTIVE_KEY, active);
    settings->setValue(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, reported);
    settings->setValue(CRASH_DETECTOR_SAFE_CONTAINER_KEY, folder);
    settings->endGroup();
    settings->sync();
}

QList<qint64> pids(const QList<RkCrashDetectorEntry>& entries)
{
    QList<qint64> result;
    for (const RkCrashDetectorEntry& entry : entries)
        result.append(entry.processId());
    return result;
}

QString childIdentity(const QString& program)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    RkTestHelpers::startTestChild(child, QString::fromLatin1(childVariable), QStringLiteral("1"),
                                  {QStringLiteral("TestRkCrashDetector"), QStringLiteral("identityOfInstallation")},
                                  program);
    if (!child.waitForFinished(60000))
        return QString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("IDENTITY=(zep[0-9]+)")).match(QString::fromUtf8(child.readAll()));
    return match.captured(1);
}
} // namespace

class TestRkCrashDetector : public QObject
{
    Q_OBJECT

    QProcess myOtherInstance; // a running process standing for another instance

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            return;
        myOtherInstance.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(myOtherInstance.waitForStarted());
    }

    void cleanupTestCase()
    {
        if (myOtherInstance.state() != QProcess::NotRunning) {
            myOtherInstance.kill();
            myOtherInstance.waitForFinished();
        }
    }

    void identityOfInstallation()
    {
        const RkCrashDetector detector;
        if (qEnvironmentVariableIsSet(childVariable)) {
            qInfo("IDENTITY=%s", qPrintable(detector.shortApplicationID()));
            return;
        }
        QCOMPARE(detector.applicationID(), QFileInfo(QCoreApplication::arguments().first()).absoluteFilePath());
        QVERIFY(QRegularExpression("^zep[0-9]+$").match(detector.shortApplicationID()).hasMatch());
        QCOMPARE(detector.directoryPraefix(),
                 detector.shortApplicationID() + "_" + QString::number(QCoreApplication::applicationPid()) + "_");
        QCOMPARE(detector.runningProcessId(), QCoreApplication::applicationPid());

        // Another run of the same executable has the same identity, a copy elsewhere another.
        QCOMPARE(childIdentity(QCoreApplication::applicationFilePath()), detector.shortApplicationID());
        QTemporaryDir folder;
        const QString copy = folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        const QString other = childIdentity(copy);
        QVERIFY(other.startsWith("zep"));
        QVERIFY(other != detector.shortApplicationID());
    }

    void runningProcesses()
    {
        const QSet<qint64> running = RkCrashDetector().runningProcessSet();
        QVERIFY(running.contains(QCoreApplication::applicationPid()));
        QVERIFY(running.contains(myOtherInstance.processId()));
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForFinished());
        const qint64 endedPid = ended.processId();
        QVERIFY(!RkCrashDetector().runningProcessSet().contains(endedPid) || endedPid == 0);
    }

    void constructionFindsCrashes()
    {
        QTemporaryDir folders;
        const QString existing = folders.filePath("SafeRegion");
        QVERIFY(QDir().mkpath(existing));
        const qint64 other = myOtherInstance.processId();
        registerInstance(deadA, true, false, QString());
        registerInstance(deadB, true, true, QString());
        registerInstance(deadC, true, true, existing);
        registerInstance(deadD, true, true, folders.filePath("gone"));
        registerInstance(deadE, false, false, QString());
        registerInstance(other, true, false, QString());
        {
            auto settings = registry();
            settings->setValue("notANumber/" + CRASH_DETECTOR_IS_ACTIVE_KEY, true);
            settings->setValue("4294967296/" + CRASH_DETECTOR_IS_ACTIVE_KEY, true); // beyond 32 bits
        }

        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("removing %1 from registry").arg(deadB)));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("removing %1 from registry").arg(deadD)));
        const RkCrashDetector detector;
        QCOMPARE(pids(detector.crashes()), (QList<qint64>{deadA, deadC}));
        QVERIFY(detector.hasCrashes());
        QVERIFY(detector.isPidCrashed(deadA));
        QVERIFY(!detector.isPidCrashed(other));
        QVERIFY(!detector.isPidCrashed(deadE));
        QCOMPARE(pids(detector.unreportedCrashes()), QList<qint64>{deadA});
        QVERIFY(detector.hasUnreportedCrashes());
        QCOMPARE(pids(detector.findRecoverableDirectories()), QList<qint64>{deadC});

        const RkCrashDetectorEntry a = detector.crashes().at(0);
        QVERIFY(a.hasCrashed());
        QVERIFY(!a.hasBeenReported());
        QVERIFY(!a.hasSafeContainerDir());
        QCOMPARE(a.crashTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        const RkCrashDetectorEntry c = detector.crashes().at(1);
        QVERIFY(c.hasSafeContainerDir());
        QCOMPARE(c.safeContainerDir().absolutePath(), existing);

        auto settings = registry();
        const QStringList groups = settings->childGroups();
        for (qint64 kept : {deadA, deadC, deadE, other})
            QVERIFY2(groups.contains(QString::number(kept)), qPrintable(QString::number(kept)));
        QVERIFY(!groups.contains(QString::number(deadB)));
        QVERIFY(!groups.contains(QString::number(deadD)));
        QVERIFY(groups.contains("notANumber"));
        QCOMPARE(settings->value("QtWebEngineProcess/crashedWithGpuOn"), QVariant(false));
        QCOMPARE(settings->value("QtWebEngineProcess/crashedWithGpuOff"), QVariant(false));

        // Reported, a crash is dropped at the next start unless its folder is still there.
        RkCrashDetector writer;
        writer.markAsReported(deadA);
        writer.markAsResolved(detector.crashes().at(1));
        settings->sync();
        const RkCrashDetector next;
        QCOMPARE(pids(next.crashes()), QList<qint64>{});
        QVERIFY(!registry()->childGroups().contains(QString::number(deadA)));
        registry()->remove(QString::number(deadE));
        registry()->remove(QString::number(other));
        registry()->remove("notANumber");
        registry()->remove("4294967296");
    }

    void startAndCleanEnd()
    {
        RkCrashDetector detector;
        const QString group = QString::number(QCoreApplication::applicationPid());
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(!detector.start());
        auto settings = registry();
        settings->sync();
        settings->beginGroup(group);
        QVERIFY(settings->value(CRASH_DETECTOR_IS_ACTIVE_KEY).toBool());
        QVERIFY(!settings->value(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY).toBool());
        QCOMPARE(settings->value(CRASH_DETECTOR_SAFE_CONTAINER_KEY).toString(), QString());
        QVERIFY(settings->value(CRASH_DETECTOR_LAST_START_DATE_KEY).toDateTime() >= before);
        settings->endGroup();

        QTemporaryDir folder;
        detector.setSafeContainer(QDir(folder.path()));
        QCOMPARE(registry()->value(group + "/" + CRASH_DETECTOR_SAFE_CONTAINER_KEY).toString(), folder.path());

        detector.end();
        settings->sync();
        QVERIFY(!settings->childGroups().contains(group));
    }

    void startReportsEarlierCrashes()
    {
        registerInstance(deadA, true, false, QString());
        RkCrashDetector detector;
        QVERIFY(detector.start());
        detector.end();
        detector.markAsResolved(deadA);
        QVERIFY(!registry()->childGroups().contains(QString::number(deadA)));
    }

    void deletableFolders()
    {
        QTemporaryDir folders;
        QTemporaryDir elsewhere;
        const QString id = identity();
        const QString ownPid = QString::number(QCoreApplication::applicationPid());
        const QString otherPid = QString::number(myOtherInstance.processId());
        const QString kept = QDir(folders.path()).absoluteFilePath(id + "_" + QString::number(deadC) + "_SafeRegion");
        registerInstance(deadC, true, false, kept);
        QDir parent(folders.path());
        for (const QString& name : {id + "_" + ownPid + "_SafeRegion", id + "_" + otherPid + "_SafeRegion",
                                    id + "_" + QString::number(deadC) + "_SafeRegion",
                                    id + "_" + QString::number(deadC) + "_SafeRegion2",
                                    id + "_" + QString::number(deadA) + "_work", QString("zep1_") + "12345_SafeRegion",
                                    id + "_SafeRegion", id + "_12_"})
            QVERIFY(parent.mkpath(name));
        QVERIFY(QFile(parent.absoluteFilePath(id + "_" + QString::number(deadD) + "_file")).open(QIODevice::WriteOnly));
        QVERIFY(QDir(elsewhere.path()).mkpath("target"));
        QVERIFY(QFile::link(elsewhere.filePath("target"), parent.absoluteFilePath(id + "_" + QString::number(deadD) + "_link")));

        const RkCrashDetector detector;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^found dir=.*_SafeRegion2$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^found dir=.*_work$"));
        QStringList found;
        for (const QDir& folder : detector.findDeletableDirectories(parent))
            found << folder.dirName();
        found.sort();
        QCOMPARE(found, (QStringList{id + "_" + QString::number(deadA) + "_work",
                                     id + "_" + QString::number(deadC) + "_SafeRegion2"}));
        registry()->remove(QString::number(deadC));
    }

    void adoptFolderOfACrash()
    {
        QTemporaryDir folders;
        QDir parent(folders.path());
        const RkCrashDetector detector;
        const QString id = detector.shortApplicationID();
        QVERIFY(parent.mkpath(id + "_4711_SafeRegion"));
        QVERIFY(parent.mkpath(id + "_4712_SafeRegion"));
        QVERIFY(parent.mkpath("zep99_4713_SafeRegion"));
        QVERIFY(parent.mkpath("plain"));

        bool renamed = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^renamed .*_4711_SafeRegion to .*"));
        const QDir first = detector.renameDirToCurrentDirectoryPraefix(QDir(parent.absoluteFilePath(id + "_4711_SafeRegion")), &renamed);
        QVERIFY(renamed);
        QCOMPARE(first.absolutePath(), parent.absoluteFilePath(detector.directoryPraefix() + "SafeRegion"));
        QVERIFY(first.exists());
        QVERIFY(!parent.exists(id + "_4711_SafeRegion"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^renamed .*_4712_SafeRegion to .*"));
        const QDir second = detector.renameDirToCurrentDirectoryPraefix(QDir(parent.absoluteFilePath(id + "_4712_SafeRegion")), &renamed);
        QVERIFY(renamed);
        QCOMPARE(second.dirName(), detector.directoryPraefix() + "SafeRegion 1");
        QVERIFY(second.exists());

        // Any installation's folder is adopted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^renamed .*zep99_4713_SafeRegion to .*"));
        const QDir third = detector.renameDirToCurrentDirectoryPraefix(QDir(parent.absoluteFilePath("zep99_4713_SafeRegion")), nullptr);
        QVERIFY(third.exists());

        const QDir plain = detector.renameDirToCurrentDirectoryPraefix(QDir(parent.absoluteFilePath("plain")), &renamed);
        QVERIFY(!renamed);
        QCOMPARE(plain.absolutePath(), parent.absoluteFilePath("plain"));
    }

    void webEngineCrashes()
    {
        RkCrashDetector detector;
        QVERIFY(!detector.qtWebEngineDidCrashWithGpuOn());
        QVERIFY(!detector.qtWebEngineDidCrashWithGpuOff());
        detector.recordCrashedQtWebEngineProcess(true);
        QVERIFY(detector.qtWebEngineDidCrashWithGpuOn());
        QVERIFY(!detector.qtWebEngineDidCrashWithGpuOff());
        // Kept on disk; a later start does not reset it.
        const RkCrashDetector later;
        auto settings = registry();
        QCOMPARE(settings->value("QtWebEngineProcess/crashedWithGpuOn"), QVariant(true));
        QCOMPARE(settings->value("QtWebEngineProcess/crashedWithGpuOff"), QVariant(false));
        detector.recordCrashedQtWebEngineProcess(false);
        QVERIFY(detector.qtWebEngineDidCrashWithGpuOff());
    }

    void autoSaveFileOfAnEntry()
    {
        QTemporaryDir folder;
        const RkCrashDetectorEntry empty(1, true, false, QDateTime(), QDir(QString()));
        QVERIFY(!empty.hasSafeContainerDir());
        const RkCrashDetectorEntry entry(2, true, false, QDateTime(), QDir(folder.path()));
        QVERIFY(entry.hasSafeContainerDir());
        QCOMPARE(entry.autoSaveFile().filePath(), QString());
        QFile file(folder.filePath(RkCrashDetectorEntry::autoRestoreFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(entry.autoSaveFile().absoluteFilePath(), folder.filePath("autorestore.lqf"));
    }
};

RK_REGISTER_TEST(TestRkCrashDetector)
#include "TestRkCrashDetector.moc"
