#include "RkCrashDetector.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRegularExpression>

#include "RkPlatformIndependent.h"
#include "RkUniqueFilenameMaker.h"

const QString CRASH_DETECTOR_LAST_START_DATE_KEY = QStringLiteral("crashDetectorLastStartDate");
const QString CRASH_DETECTOR_IS_ACTIVE_KEY = QStringLiteral("crashDetectorIsActive");
const QString CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY = QStringLiteral("crashDetectorHasBeenReported");
const QString CRASH_DETECTOR_SAFE_CONTAINER_KEY = QStringLiteral("crashDetectorSafeContainer");
const QString CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_ON = QStringLiteral("crashedWithGpuOn");
const QString CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_OFF = QStringLiteral("crashedWithGpuOff");

const QString RkCrashDetector::clonedVariantOrganization = QStringLiteral("de.vebo-color");

namespace {
const QString webEngineGroup = QStringLiteral("QtWebEngineProcess");

// A process id written as a decimal number of at most 32 bits.
bool toProcessId(const QString& text, qint64* pid)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    const quint32 value = text.toUInt(&ok);
    if (ok)
        *pid = value;
    return ok;
}

QString webEngineKey(const QString& key)
{
    return webEngineGroup + QLatin1Char('/') + key;
}
} // namespace

RkCrashDetector::RkCrashDetector()
{
    const bool cloned = RkPlatformIndependent::instance()->cloneMyself();
    myRegistry = std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope,
        cloned ? clonedVariantOrganization : QStringLiteral("Vebo Color"),
        cloned ? QStringLiteral("zepAppStore") : shortApplicationID());

    const QSet<qint64> running = runningProcessSet();
    const QStringList groups = myRegistry->childGroups();
    for (const QString& group : groups) {
        qint64 pid = 0;
        if (!toProcessId(group, &pid) || running.contains(pid))
            continue;
        myRegistry->beginGroup(group);
        const QDateTime started = myRegistry->value(CRASH_DETECTOR_LAST_START_DATE_KEY).toDateTime();
        const bool active = myRegistry->value(CRASH_DETECTOR_IS_ACTIVE_KEY, false).toBool();
        const bool reported = myRegistry->value(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, false).toBool();
        const QString folder = myRegistry->value(CRASH_DETECTOR_SAFE_CONTAINER_KEY).toString();
        myRegistry->endGroup();
        if (!active)
            continue;
        const RkCrashDetectorEntry entry(pid, true, reported, started, QDir(folder));
        if (reported && (!entry.hasSafeContainerDir() || !entry.safeContainerDir().exists())) {
            qInfo().noquote() << "removing " + group + " from registry";
            myRegistry->remove(group);
        } else {
            myCrashes.insert(pid, entry);
        }
    }

    for (const QString& key :
         {CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_ON, CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_OFF})
        if (!myRegistry->contains(webEngineKey(key)))
            myRegistry->setValue(webEngineKey(key), false);
    myRegistry->sync();
}

RkCrashDetector::~RkCrashDetector() = default;

QString RkCrashDetector::runningGroup() const
{
    return QString::number(runningProcessId());
}

bool RkCrashDetector::start()
{
    myRegistry->beginGroup(runningGroup());
    myRegistry->setValue(CRASH_DETECTOR_LAST_START_DATE_KEY, QDateTime::currentDateTime());
    myRegistry->setValue(CRASH_DETECTOR_IS_ACTIVE_KEY, true);
    myRegistry->setValue(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, false);
    myRegistry->setValue(CRASH_DETECTOR_SAFE_CONTAINER_KEY, QString());
    myRegistry->endGroup();
    myRegistry->sync();
    return hasCrashes();
}

void RkCrashDetector::end()
{
    myRegistry->setValue(runningGroup() + QLatin1Char('/') + CRASH_DETECTOR_IS_ACTIVE_KEY, false);
    myRegistry->remove(runningGroup());
    myRegistry->sync();
}

void RkCrashDetector::setSafeContainer(const QDir& folder)
{
    myRegistry->setValue(runningGroup() + QLatin1Char('/') + CRASH_DETECTOR_SAFE_CONTAINER_KEY, folder.absolutePath());
}

void RkCrashDetector::markAsReported(qint64 pid)
{
    myRegistry->setValue(QString::number(pid) + QLatin1Char('/') + CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, true);
}

void RkCrashDetector::markAsResolved(qint64 pid)
{
    myRegistry->remove(QString::number(pid));
}

void RkCrashDetector::markAsResolved(const RkCrashDetectorEntry& entry)
{
    markAsResolved(entry.processId());
}

bool RkCrashDetector::hasCrashes() const
{
    return !myCrashes.isEmpty();
}

bool RkCrashDetector::isPidCrashed(qint64 pid) const
{
    return myCrashes.contains(pid);
}

QList<RkCrashDetectorEntry> RkCrashDetector::crashes() const
{
    return myCrashes.values();
}

QList<RkCrashDetectorEntry> RkCrashDetector::findRecoverableDirectories() const
{
    QList<RkCrashDetectorEntry> result;
    for (const RkCrashDetectorEntry& entry : myCrashes)
        if (entry.hasSafeContainerDir() && entry.safeContainerDir().exists())
            result.append(entry);
    return result;
}

QList<RkCrashDetectorEntry> RkCrashDetector::unreportedCrashes() const
{
    QList<RkCrashDetectorEntry> result;
    for (const RkCrashDetectorEntry& entry : myCrashes)
        if (!entry.hasBeenReported())
            result.append(entry);
    return result;
}

bool RkCrashDetector::hasUnreportedCrashes() const
{
    return !unreportedCrashes().isEmpty();
}

qint64 RkCrashDetector::runningProcessId() const
{
    return RkPlatformIndependent::instance()->processID();
}

QSet<qint64> RkCrashDetector::runningProcessSet() const
{
    QSet<qint64> result;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        qint64 pid = 0;
        if (toProcessId(name, &pid))
            result.insert(pid);
    }
    return result;
}

QString RkCrashDetector::applicationID() const
{
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
}

QString RkCrashDetector::shortApplicationID() const
{
    // The fixed seed gives the same identifier in every run of one installation.
    return QStringLiteral("zep%1").arg(quint64(qHash(applicationID(), 0)));
}

QString RkCrashDetector::directoryPraefix() const
{
    return shortApplicationID() + QLatin1Char('_') + QString::number(runningProcessId()) + QLatin1Char('_');
}

QList<QDir> RkCrashDetector::findDeletableDirectories(const QDir& parent) const
{
    static const QRegularExpression pattern(QLatin1Char('^') + shortApplicationID()
                                            + QStringLiteral("_([0-9]+)_(.+)"));
    const QSet<qint64> running = runningProcessSet();
    QList<QDir> result;
    const QFileInfoList folders = parent.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const QRegularExpressionMatch match = pattern.match(folder.fileName());
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (running.contains(pid))
            continue;
        const QDir candidate(folder.absoluteFilePath());
        const auto crashed = myCrashes.constFind(pid);
        if (crashed != myCrashes.constEnd() && crashed->safeContainerDir() == candidate)
            continue;
        qWarning().noquote() << "found dir=" + candidate.absolutePath();
        result.append(candidate);
    }
    return result;
}

QDir RkCrashDetector::renameDirToCurrentDirectoryPraefix(const QDir& folder, bool* didRename) const
{
    if (didRename)
        *didRename = false;
    static const QRegularExpression pattern(QStringLiteral("^(zep[0-9]+)_([0-9]+)_(.+)$"));
    const QRegularExpressionMatch match = pattern.match(folder.dirName());
    if (!match.hasMatch())
        return folder;

    const QString oldPath = folder.absolutePath();
    QDir parent(oldPath);
    parent.cdUp();
    const QDir target =
        RkUniqueFilenameMaker::instance()->uniqueDirectory(parent, directoryPraefix() + match.captured(3));
    if (parent.rename(folder.dirName(), target.dirName())) {
        if (didRename)
            *didRename = true;
        qWarning().noquote() << "renamed " + oldPath + " to " + target.absolutePath();
    }
    return target;
}

void RkCrashDetector::recordCrashedQtWebEngineProcess(bool gpuOn)
{
    myRegistry->setValue(webEngineKey(gpuOn ? CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_ON
                                            : CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_OFF),
                         true);
    myRegistry->sync();
}

bool RkCrashDetector::qtWebEngineDidCrashWithGpuOn()
{
    return myRegistry->value(webEngineKey(CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_ON), false).toBool();
}

bool RkCrashDetector::qtWebEngineDidCrashWithGpuOff()
{
    return myRegistry->value(webEngineKey(CRASH_DETECTOR_QT_WEB_ENGINE_CRASHED_WITH_GPU_OFF), false).toBool();
}
